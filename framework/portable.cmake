# The portable files of framework/ (see model/portable.cmake). The platform
# services the portable files call are declared in ../model/platform_services.h,
# ../model/status_text.h, language.h and ../model/file_access.h, and implemented
# in the Windows files ../model/platform_services.cpp, status_bar.cpp,
# language_resources.cpp, ../model/file_access.cpp and ../render/display_lists.cpp.
portable_files(
  bitmap_header.cpp
  document.cpp
  list_header.cpp
  placeholders.cpp
  program_paths.cpp
  scene_state.cpp
  startup.cpp
)

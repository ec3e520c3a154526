# The portable files of framework/ (see model/portable.cmake). The platform
# services they call are plain declarations that Windows files implement.
portable_files(
  bitmap_header.cpp
  document.cpp
  list_header.cpp
  placeholders.cpp
  program_paths.cpp
  scene_state.cpp
  startup.cpp
)

# The portable files of framework/ (see model/portable.cmake). The platform
# services the portable files call are declared in platform_services.h,
# status_text.h, language.h and ../model/file_access.h, and implemented in
# the Windows files platform_services.cpp, status_bar.cpp,
# language_resources.cpp, ../model/file_access.cpp and ../render/display_lists.cpp.
portable_files(
  app_globals.cpp
  bitmap_header.cpp
  design_settings.cpp
  dialog_numbers.cpp
  current_document.cpp
  document.cpp
  language.cpp
  list_header.cpp
  measure_format.cpp
  message_box.cpp
  placeholders.cpp
  program_paths.cpp
  startup.cpp
  units.cpp
)

# The portable files of framework/ (see model/portable.cmake). The platform
# services they call are declared in platform_services.h, status_text.h,
# message_box.h and language.h and implemented in this folder's Windows files.
portable_files(
  app_globals.cpp
  design_settings.cpp
  document.cpp
  language.cpp
  measure_format.cpp
  placeholders.cpp
  startup.cpp
  units.cpp
)

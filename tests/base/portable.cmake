# The tests of base/ that run in the native build as well as under Wine.
portable_test_files(
  byte_stream_test.cpp
  file_block_test.cpp
  plane_geometry_test.cpp
  record_pool_test.cpp
  design_settings_test.cpp
  measure_format_test.cpp
  dialog_numbers_test.cpp
  language_table_test.cpp
)

# The tests of framework/ that run in the native build as well as under Wine.
portable_test_files(
  bitmap_header_test.cpp
  list_header_test.cpp
  program_paths_test.cpp
)

# The grid control's portable tests.
portable_test_files(
  grid_exports_test.cpp
  grid_formula_file_test.cpp
  grid_number_format_test.cpp
  grid_print_layout_test.cpp
  grid_sheet_file_test.cpp
  grid_sheet_test.cpp
)

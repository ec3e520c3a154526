# The tests of estimator/document/ that run in the native build as well as under Wine.
portable_test_files(
  ../estimate_builders_environment.cpp
  cost_list_rows_test.cpp
  estimate_file_test.cpp
  sheet_layouts_test.cpp
  sheet_rows_test.cpp
)

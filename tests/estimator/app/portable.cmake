# The tests of estimator/app/ that run in the native build as well as under Wine.
portable_test_files(
  ../estimate_builders_environment.cpp
  design_element_test.cpp
  element_names_test.cpp
  estimator_units_test.cpp
  exchange_elements_test.cpp
  estimate_file_test.cpp
  exchange_host_blocks_test.cpp
  exchange_section_test.cpp
  exchange_reader_test.cpp
  cost_list_rows_test.cpp
  sheet_layouts_test.cpp
  sheet_rows_test.cpp
  texture_registry_test.cpp
)


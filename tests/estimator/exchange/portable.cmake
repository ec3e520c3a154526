# The tests of estimator/exchange/ that run in the native build as well as under Wine.
portable_test_files(
  ../estimate_builders_environment.cpp
  exchange_elements_test.cpp
  exchange_host_blocks_test.cpp
  exchange_reader_test.cpp
  exchange_section_test.cpp
  floor_plan_lookups_test.cpp
  floor_plan_test.cpp
)

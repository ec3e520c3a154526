# The tests of estimator/records/ that run in the native build as well as under Wine.
portable_test_files(
  ../estimate_builders_environment.cpp
  design_element_test.cpp
  element_names_test.cpp
  estimator_units_test.cpp
  material_path_test.cpp
  schedules_test.cpp
  texture_registry_test.cpp
)

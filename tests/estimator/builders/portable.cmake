# The tests of the portable estimate builders: natively and under Wine.
portable_test_files(
  cabinets_test.cpp
  fences_test.cpp
  plants_test.cpp
  railings_test.cpp
  staircases_test.cpp
)

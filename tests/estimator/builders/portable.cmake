# The tests of the portable estimate builders: natively and under Wine.
portable_test_files(
  fences_test.cpp
  plants_test.cpp
  railings_test.cpp
  staircases_test.cpp
)

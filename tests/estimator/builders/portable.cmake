# The tests of the portable estimate builders: natively and under Wine.
portable_test_files(
  railings_test.cpp
  staircases_test.cpp
)

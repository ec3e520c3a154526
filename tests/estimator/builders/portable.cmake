# The tests of the portable estimate builders: natively and under Wine.
portable_test_files(
  staircases_test.cpp
)

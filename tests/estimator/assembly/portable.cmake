# The tests of the portable estimate assembly: natively and under Wine.
portable_test_files(
  floor_plan_test.cpp
)

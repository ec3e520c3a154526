# The tests of the portable estimate builders: natively and under Wine.
portable_test_files(
  wall_fixture.cpp
  wall_framing_test.cpp
)

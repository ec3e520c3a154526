# The tests of framework/ that run in the native build as well as under Wine.
portable_test_files(
  design_settings_test.cpp
)

# The tests of render/ that run in the native build as well as under Wine.
portable_test_files(
  scene_test.cpp
)

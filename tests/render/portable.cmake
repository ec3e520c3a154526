# The tests of render/ that run in the native build as well as under Wine.
portable_test_files(
  scene_test.cpp
  concave_split_test.cpp
  opening_roof_faces_test.cpp
  scene_build_test.cpp
  terrain_grid_test.cpp
  texture_maths_test.cpp
  bmp_rgb_reader_test.cpp
  model_answers_test.cpp
)

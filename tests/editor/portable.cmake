# The tests of editor/ that run in the native build as well as under Wine.
portable_test_files(
  imaging/hostile_images_test.cpp
  pen_width_test.cpp
  selection_test.cpp
  picking_test.cpp
  snapping_test.cpp
)

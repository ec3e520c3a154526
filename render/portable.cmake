# The portable files of render/ (see model/portable.cmake).
portable_files(
  scene.cpp
  scene_answers.cpp
  terrain_grid.cpp
  cap_loft.cpp
  concave_split.cpp
  opening_roof_faces.cpp
  scene_build.cpp
  texture_scale.cpp
  texture_maths.cpp
  bmp_rgb_reader.cpp
)
# The GL, WGL and GDI work (the offscreen target, the render window, the
# display list) is in the folder's other files.

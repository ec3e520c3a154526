# The portable files of render/ (see model/portable.cmake): the face list,
# lifting, the terrain grid, the scene rebuild, caps and lofts, the concave
# split and the texture scale. The GL, WGL and GDI work (the offscreen target,
# the render window, the display list, the wait cursor) is in the other files.
portable_files(
  cap_loft.cpp
  concave_split.cpp
  opening_roof_faces.cpp
  scene.cpp
  scene_build.cpp
  terrain_grid.cpp
  texture_scale.cpp
)

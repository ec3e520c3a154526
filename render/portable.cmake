# The portable files of render/ (see model/portable.cmake).
portable_files(
  scene.cpp
  terrain_grid.cpp
)

# The portable files of render/ (see model/portable.cmake).
portable_files(
  terrain_grid.cpp
)

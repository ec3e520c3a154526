# The portable files of editor/ (see model/portable.cmake).
portable_files(
  pen_width.cpp
  picture_quad.cpp
  refresh_hooks.cpp
  selection.cpp
  temporary_object.cpp
  view_drag.cpp
)

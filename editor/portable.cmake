# The portable files of editor/ (see model/portable.cmake).
portable_files(
  pen_width.cpp
  refresh_hooks.cpp
  selection.cpp
  temporary_object.cpp
  picture_quad.cpp
  view_drag.cpp
  picking.cpp
  tool_mouse.cpp
)

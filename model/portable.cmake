# The portable files of model/: they include no platform header, directly or
# through a project header, and build natively too. Every other file here is
# Windows work: drawing, the file dialogs, the file handle calls.
portable_files(
  bounded_read.cpp
  bounds.cpp
  color_list.cpp
  byte_stream.cpp
  colour_math.cpp
  copy_buffer.cpp
  copy_recording.cpp
  curve_math.cpp
  design_object.cpp
  edit_state.cpp
  exchange_read.cpp
  exchange_write.cpp
  flatten.cpp
  host_messages.cpp
  layers.cpp
  list_commands.cpp
  mask_file.cpp
  math_wrappers.cpp
  object_commands.cpp
  object_copy.cpp
  object_stream.cpp
  object_tree.cpp
  plane_geometry.cpp
  record_pool.cpp
  shape_builders.cpp
  texture_paths.cpp
  transforms.cpp
  undo_ring.cpp
  view_projection.cpp
  outline/derived.cpp
  outline/plane_extents.cpp
  outline/smoothing.cpp
  outline/winding.cpp
)

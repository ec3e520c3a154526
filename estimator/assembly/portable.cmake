# The portable files of estimator/assembly/ (see model/portable.cmake): the
# estimate run, the framing and row helpers its builders share, and texts.
# The progress bar is Windows work.
portable_files(
  auto_floor_joists.cpp
  board_rows.cpp
  curve_flattening.cpp
  custom_shapes.cpp
  deck_framing.cpp
  element_geometry.cpp
  element_outline.cpp
  estimate_run.cpp
  estimate_text.cpp
  floor_materials.cpp
  framing_members.cpp
  material_slots.cpp
  member_layout.cpp
  polygon_area.cpp
  roof_boards.cpp
  roof_framing.cpp
  roof_panel_framing.cpp
  roof_styles.cpp
  row_format.cpp
  wall_framing.cpp
  wall_profile.cpp
  wall_records.cpp
)

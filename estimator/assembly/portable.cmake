# The portable files of estimator/assembly/ (see model/portable.cmake): the
# schedules, the estimate run and its builders, the floor plan graph, texts
# and material paths. The progress bar and the profile read are Windows work.
portable_files(
  auto_floor_joists.cpp
  auto_floors.cpp
  board_rows.cpp
  curve_flattening.cpp
  custom_shapes.cpp
  deck_estimate.cpp
  deck_framing.cpp
  drawing_units.cpp
  element_geometry.cpp
  element_outline.cpp
  estimate_run.cpp
  estimate_text.cpp
  floor_framing.cpp
  floor_materials.cpp
  floor_plan.cpp
  floor_plan_lookups.cpp
  framing_members.cpp
  material_path.cpp
  material_slots.cpp
  member_layout.cpp
  piers.cpp
  polygon_area.cpp
  roof_boards.cpp
  roof_framing.cpp
  roof_panel_framing.cpp
  roof_styles.cpp
  row_format.cpp
  schedules.cpp
  support_members.cpp
  wall_framing.cpp
  wall_profile.cpp
  wall_records.cpp
)

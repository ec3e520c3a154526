# The tests of the portable estimate assembly: natively and under Wine.
portable_test_files(
  auto_floors_test.cpp
  board_rows_test.cpp
  deck_estimate_test.cpp
  custom_shapes_test.cpp
  element_geometry_test.cpp
  estimate_run_test.cpp
  estimate_text_test.cpp
  floor_framing_test.cpp
  floor_materials_test.cpp
  floor_plan_lookups_test.cpp
  floor_plan_test.cpp
  material_path_test.cpp
  member_layout_test.cpp
  schedules_test.cpp
  support_members_test.cpp
)

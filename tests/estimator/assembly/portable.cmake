# The tests of the portable estimate assembly: natively and under Wine.
portable_test_files(
  ../estimate_builders_environment.cpp
  board_rows_test.cpp
  curve_flattening_test.cpp
  custom_shapes_test.cpp
  element_geometry_test.cpp
  estimate_run_test.cpp
  estimate_text_test.cpp
  floor_materials_test.cpp
  host_elements_test.cpp
  member_layout_test.cpp
  polygon_area_test.cpp
  roof_framing_test.cpp
  sample_run_test.cpp
)

# The tests of the portable estimate builders: natively and under Wine.
portable_test_files(
  curve_flattening_test.cpp
  opening_rows_test.cpp
  polygon_area_test.cpp
  structural_walls_test.cpp
  wall_finishes_test.cpp
  wall_framing_test.cpp
  wall_sides_test.cpp
)

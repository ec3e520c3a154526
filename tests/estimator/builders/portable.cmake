# The tests of the portable estimate builders: natively and under Wine.
portable_test_files(
  curve_flattening_test.cpp
  polygon_area_test.cpp
  roof_estimate_test.cpp
)

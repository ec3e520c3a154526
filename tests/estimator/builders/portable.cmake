# The tests of the portable estimate builders: natively and under Wine.
portable_test_files(
  cabinets_test.cpp
  curve_flattening_test.cpp
  fences_test.cpp
  framing_tool_items_test.cpp
  landscape_test.cpp
  material_slots_test.cpp
  plants_test.cpp
  polygon_area_test.cpp
  pools_test.cpp
  railings_test.cpp
  staircase_flights_test.cpp
  staircases_test.cpp
)

# The test helpers that build natively; tests/native/ gives the native build
# its own TempDir, plain window and platform stand-ins.
portable_test_files(
  bmp_bytes.cpp
  cost_list_text.cpp
  estimator_exchange.cpp
  exit_record.cpp
  exchange_bytes.cpp
  floor_plan_bytes.cpp
  cost_list_bytes.cpp
  house_design.cpp
  plan_graphs.cpp
  start_design.cpp
  wall_parts.cpp
  whole_file.cpp
)

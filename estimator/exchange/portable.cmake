# The portable files of estimator/exchange/ (see model/portable.cmake): the
# exchange file's reader: elements, host blocks, the estimator's section, the
# floor plan graph and its lookups. The exchange file's open is Windows work.
portable_files(
  command_line.cpp
  exchange_elements.cpp
  exchange_host_blocks.cpp
  exchange_reader.cpp
  exchange_section.cpp
  floor_plan.cpp
  floor_plan_lookups.cpp
)

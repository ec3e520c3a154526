# The portable files of estimator/app/ (see model/portable.cmake): the
# estimator's records, settings, units, texture registry, the exchange
# reader with the floor plan graph it reads, the schedules and material
# paths. The exchange file's open and the profile read are Windows work.
portable_files(
  attached_point_lists.cpp
  catalogues.cpp
  command_line.cpp
  cost_list_rows.cpp
  design_element.cpp
  drawing_units.cpp
  element_names.cpp
  estimate_document.cpp
  estimate_file.cpp
  estimate_settings.cpp
  estimator_units.cpp
  exchange_elements.cpp
  exchange_host_blocks.cpp
  exchange_reader.cpp
  exchange_section.cpp
  floor_plan.cpp
  floor_plan_lookups.cpp
  material_path.cpp
  schedules.cpp
  setup_values.cpp
  sheet_colors.cpp
  sheet_layouts.cpp
  sheet_rows.cpp
  texture_registry.cpp
)


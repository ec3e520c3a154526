# The portable files of estimator/app/ (see model/portable.cmake): the
# estimator's records, settings, units, texture registry and the exchange
# reader. The windows, dialogs and the folder test are Windows work.
portable_files(
  attached_point_lists.cpp
  catalogues.cpp
  command_line.cpp
  cost_list_rows.cpp
  design_element.cpp
  element_names.cpp
  estimate_document.cpp
  estimate_file.cpp
  estimate_settings.cpp
  estimator_units.cpp
  exchange_elements.cpp
  exchange_host_blocks.cpp
  exchange_reader.cpp
  exchange_section.cpp
  setup_values.cpp
  sheet_colors.cpp
  sheet_layouts.cpp
  sheet_rows.cpp
  texture_registry.cpp
)


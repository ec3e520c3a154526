# The portable files of estimator/records/ (see model/portable.cmake): the
# estimator's records and their routines: design elements with their names and
# blocks, the estimate document with its floor plan graphs and option
# snapshots, settings and units, the catalogues, the texture registry, the
# schedules and material paths. The profile read is Windows work.
portable_files(
  catalogues.cpp
  design_element.cpp
  drawing_units.cpp
  element_blocks.cpp
  element_names.cpp
  estimate_document.cpp
  estimate_settings.cpp
  estimator_units.cpp
  floor_plan_graph.cpp
  material_path.cpp
  option_snapshots.cpp
  schedules.cpp
  setup_values.cpp
  texture_registry.cpp
)

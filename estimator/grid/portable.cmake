# The grid control's cell model, formats, files and exports.
portable_files(
  grid_export_excel.cpp
  grid_export_html.cpp
  grid_export_text.cpp
  grid_formula.cpp
  grid_number_format.cpp
  grid_print_layout.cpp
  grid_sheet.cpp
  grid_sheet_file.cpp
  grid_text.cpp
)

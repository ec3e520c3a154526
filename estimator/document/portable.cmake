# The portable files of estimator/document/ (see model/portable.cmake): the
# estimate document's file and the sheets' rows, layouts and colours.
portable_files(
  cost_list_rows.cpp
  estimate_file_read.cpp
  estimate_file_write.cpp
  sheet_colors.cpp
  sheet_layouts.cpp
  sheet_rows.cpp
)

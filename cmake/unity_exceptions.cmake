# Included at the end of tests/CMakeLists.txt. Test files compiled alone,
# outside the batches of the unity build: each shares a name of file scope
# (a helper, a constant or a fixture type, in an unnamed namespace or a
# header of its own) with another file of its program, or needs a name that
# a neighbour's header would make ambiguous. Paths from tests/.
set(unity_exceptions
  estimator/assembly/host_elements_test.cpp
  editor/imaging/metafile_records_test.cpp
  both_programs/both_readers_test.cpp
  estimator/records/catalogues_test.cpp
  estimator/windows/cost_list_window_test.cpp
  estimator/windows/estimate_commands_test.cpp
  estimator/document/estimate_file_test.cpp
  estimator/exchange/exchange_elements_test.cpp
  estimator/exchange/exchange_reader_test.cpp
  estimator/windows/frame_window_test.cpp
  estimator/windows/print_dialogs_test.cpp
  estimator/windows/setup_options_test.cpp
  estimator/document/sheet_layouts_test.cpp
  estimator/document/sheet_rows_test.cpp
  estimator/windows/worksheet_window_test.cpp
  estimator/builders/auto_floors_test.cpp
  estimator/assembly/board_rows_test.cpp
  estimator/assembly/custom_shapes_test.cpp
  estimator/builders/deck_estimate_test.cpp
  estimator/assembly/estimate_run_test.cpp
  estimator/assembly/estimate_text_test.cpp
  estimator/builders/floor_framing_test.cpp
  estimator/assembly/floor_materials_test.cpp
  estimator/exchange/floor_plan_lookups_test.cpp
  estimator/exchange/floor_plan_test.cpp
  estimator/assembly/roof_framing_test.cpp
  estimator/assembly/sample_run_test.cpp
  estimator/builders/cabinets_test.cpp
  estimator/builders/opening_rows_test.cpp
  estimator/builders/roof_estimate_test.cpp
  estimator/builders/staircase_flights_test.cpp
  estimator/builders/staircases_test.cpp
  estimator/builders/wall_finishes_test.cpp
  estimator/builders/wall_framing_test.cpp
  estimator/builders/wall_sides_test.cpp
  fixtures/imaging/image_damage_test.cpp
  framework/tool_palettes_test.cpp
  model/bounds_test.cpp
  model/copy_buffer_test.cpp
  model/design_object_test.cpp
  model/exchange_read_test.cpp
  model/object_commands_test.cpp
  model/object_stream_test.cpp
  model/shape_builders_test.cpp
  model/transforms_test.cpp
  model/view_projection_test.cpp
  render/bmp_rgb_reader_test.cpp
  render/image_view_paint_test.cpp
  render/offscreen_render_test.cpp
  render/opening_roof_faces_test.cpp
  render/paint_frame_test.cpp
  render/preview_frame_test.cpp
  render/preview_window_test.cpp
  render/texture_scale_test.cpp
)

foreach(file ${unity_exceptions})
  # A fixture's program belongs to its own folder's CMakeLists.txt.
  set(dir "${CMAKE_CURRENT_SOURCE_DIR}")
  if(file MATCHES "^fixtures/([^/]+)/")
    set(dir "${CMAKE_CURRENT_SOURCE_DIR}/fixtures/${CMAKE_MATCH_1}")
  endif()
  set_source_files_properties("${CMAKE_CURRENT_SOURCE_DIR}/${file}" DIRECTORY "${dir}"
                              PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endforeach()

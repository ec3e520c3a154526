# The layers of the code, in the order of building: each is a folder and the
# static library built from it. A layer reaches the layers it names and all
# that those reach; nothing else. The include check (check_layers.cmake), the
# libraries' links, the link-alone checks (link_check.cmake) and the programs'
# link lines (link_subsystems) all read them from here.
#
#   add_layer(<library> <folder> [REACHES <layers>] [EXTERNAL <libraries not ours>])
#
# Read by the build and by check_layers.cmake in script mode alike.

set(LAYERS "")

macro(add_layer library folder)
  cmake_parse_arguments(layer_arg "" "" "REACHES;EXTERNAL" ${ARGN})
  foreach(below IN LISTS layer_arg_REACHES)
    if(NOT below IN_LIST LAYERS)
      message(FATAL_ERROR "Layer ${library} reaches ${below}, which is not a layer before it")
    endif()
  endforeach()
  # Everything reached, the nearest layer first (the order a linker that
  # searches each library once needs).
  set(layer_reached "")
  foreach(below IN LISTS layer_arg_REACHES)
    list(APPEND layer_reached ${below} ${LAYER_${below}_REACHES})
  endforeach()
  set(LAYER_${library}_REACHES "")
  foreach(earlier IN LISTS LAYERS)
    if(earlier IN_LIST layer_reached)
      list(PREPEND LAYER_${library}_REACHES ${earlier})
    endif()
  endforeach()
  set(LAYER_${library}_FOLDER ${folder})
  set(LAYER_${library}_EXTERNAL ${layer_arg_EXTERNAL})
  list(APPEND LAYERS ${library})
endmacro()

# The base of both programs reaches nothing.
add_layer(base base)
# The photo editor: each folder reaches the base and those before it.
add_layer(model model REACHES base)
add_layer(framework framework REACHES model)
add_layer(editor editor REACHES framework EXTERNAL image_codecs)
add_layer(render render REACHES editor EXTERNAL opengl32 glu32)
# The estimator reaches the base alone of the photo editor's layers. Its
# records and exchange reader need nothing of the grid control; the
# document's sheets fill grid sheets.
add_layer(estimator_grid estimator/grid REACHES base)
add_layer(estimator_records estimator/records REACHES base)
add_layer(estimator_exchange estimator/exchange REACHES estimator_records)
add_layer(estimator_document estimator/document REACHES estimator_exchange estimator_grid)
add_layer(estimator_assembly estimator/assembly REACHES estimator_document)
add_layer(estimator_builders estimator/builders REACHES estimator_assembly)
add_layer(estimator_windows estimator/windows REACHES estimator_builders)

# The folders of the layers, in the same order.
set(LAYER_FOLDERS "")
foreach(layer IN LISTS LAYERS)
  list(APPEND LAYER_FOLDERS ${LAYER_${layer}_FOLDER})
endforeach()

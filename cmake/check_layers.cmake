# cmake -DROOT=<top> -P check_layers.cmake
cmake_minimum_required(VERSION 3.20)
# Fails when a file of a code folder includes a folder it may not reach: each
# layer's folder reaches itself and the folders of the layers it reaches
# (layers.cmake); the programs reach every folder. A file belongs to the
# longest folder it lies in. Tests may include anything.

include("${CMAKE_CURRENT_LIST_DIR}/layers.cmake")

set(folders ${LAYER_FOLDERS} programs)
foreach(layer IN LISTS LAYERS)
  set(folder ${LAYER_${layer}_FOLDER})
  set(${folder}_reaches ${folder})
  foreach(below IN LISTS LAYER_${layer}_REACHES)
    list(APPEND ${folder}_reaches ${LAYER_${below}_FOLDER})
  endforeach()
endforeach()
set(programs_reaches ${folders})

# The folder of a path: the longest of the folders it lies in.
function(folder_of path out)
  set(found "")
  foreach(folder IN LISTS folders)
    string(LENGTH "${folder}/" n)
    string(LENGTH "${found}" held)
    string(SUBSTRING "${path}" 0 ${n} head)
    if(head STREQUAL "${folder}/" AND n GREATER held)
      set(found "${folder}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(failures "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.c"
       "${ROOT}/${folder}/*.rc")
  list(SORT files)
  foreach(file IN LISTS files)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    file(RELATIVE_PATH name "${ROOT}" "${file}")
    folder_of("${name}" own)
    if(NOT own STREQUAL folder)
      continue()
    endif()
    foreach(line IN LISTS lines)
      string(REGEX MATCH "\"([^\"]+)\"" quoted "${line}")
      set(included "${CMAKE_MATCH_1}")
      folder_of("${included}" top)
      if(top IN_LIST folders AND NOT top IN_LIST ${folder}_reaches AND
         NOT included IN_LIST ${folder}_reaches)
        list(APPEND failures "${name} -> ${included}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n  " shown)
  list(JOIN LAYER_FOLDERS ", " order)
  message(FATAL_ERROR "Files include a folder that their own may not reach (the order of building: "
                      "${order}; cmake/layers.cmake says which each reaches):\n  ${shown}\n"
                      "Declare what the file asks of the higher folder in a header of its own "
                      "folder, and let the higher folder define it.")
endif()

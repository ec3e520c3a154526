# cmake -DROOT=<top> -P check_layers.cmake
cmake_minimum_required(VERSION 3.20)
# Fails when a file of a code folder includes a folder it may not reach. The
# base reaches nothing; the photo editor's folders (model, framework, editor,
# render) each reach the base and those before them. The estimator reaches
# the base alone of them: its grid control the base; its records, exchange
# reader, document and sheets, assembly and builders each the base and the
# estimator's folders before them (the records and the exchange reader need
# nothing of the grid); its windows all of the estimator. A file belongs to
# the longest folder it lies in. Tests may include anything.

set(folders base model framework editor render estimator/grid estimator/records estimator/exchange estimator/document
    estimator/assembly estimator/builders estimator estimator/windows programs)
set(base_reaches base)
set(model_reaches base model)
set(framework_reaches base model framework)
set(editor_reaches base model framework editor)
set(render_reaches base model framework editor render)
set(estimator/grid_reaches base estimator/grid)
set(estimator/records_reaches base estimator/records)
set(estimator/exchange_reaches ${estimator/records_reaches} estimator/exchange)
set(estimator/document_reaches ${estimator/exchange_reaches} estimator/grid estimator/document)
set(estimator/assembly_reaches ${estimator/document_reaches} estimator/assembly)
set(estimator/builders_reaches ${estimator/assembly_reaches} estimator/builders)
set(estimator_reaches ${estimator/builders_reaches} estimator)
set(estimator/windows_reaches ${estimator_reaches} estimator/windows)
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
  message(FATAL_ERROR "Files include a folder that their own may not reach (the order of building: "
                      "base, then model, framework, editor, render; the estimator builds on "
                      "the base alone, its grid first, then its records, exchange reader, "
                      "document, assembly, builders and windows):\n  ${shown}\n"
                      "Declare what the file asks of the higher folder in a header of its own "
                      "folder, and let the higher folder define it.")
endif()

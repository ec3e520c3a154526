# cmake -DROOT=<top> -P check_kind_numbers.cmake
cmake_minimum_required(VERSION 3.20)
# Fails when the code or its tests compare a kind, sub-kind or sub-type with a
# bare number other than 0: a host code is said by its name from
# base/object_kinds.h. The picture formats' coders (editor/imaging/) are left
# out, where such a number is a field of the format; so are the checks' own
# fixture trees.

file(GLOB_RECURSE files
     "${ROOT}/base/*" "${ROOT}/model/*" "${ROOT}/framework/*" "${ROOT}/editor/*"
     "${ROOT}/render/*" "${ROOT}/estimator/*" "${ROOT}/programs/*" "${ROOT}/tests/*")
list(FILTER files INCLUDE REGEX "\\.(h|cpp)$")
set(field "(kind|subKind|subType)")
set(number "-?[0-9]*[1-9][0-9]*")
set(operator "(==|!=|<=|>=|<|>)")
# The field first (kind == 12), or the number first (12 == object->kind).
set(field_first "(^|[^A-Za-z0-9_])${field}[ \t]*${operator}[ \t]*${number}([^0-9A-Za-z_.]|$)")
set(number_first "(^|[^A-Za-z0-9_.])${number}[ \t]*${operator}[ \t]*([A-Za-z0-9_]+(\\.|->))*${field}([^A-Za-z0-9_(]|$)")
set(failures "")
foreach(file IN LISTS files)
  file(RELATIVE_PATH name "${ROOT}" "${file}")
  if(name MATCHES "^editor/imaging/" OR name MATCHES "^tests/fixtures/[^/]+/tree/")
    continue()
  endif()
  file(STRINGS "${file}" lines REGEX "(kind|subKind|subType)")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "//.*$" "" code "${line}")
    if(code MATCHES "${field_first}" OR code MATCHES "${number_first}")
      string(REPLACE ";" "" shown "${line}")
      string(STRIP "${shown}" shown)
      list(APPEND failures "${name}: ${shown}")
    endif()
  endforeach()
endforeach()

if(failures)
  string(REPLACE ";" "\n  " shown "${failures}")
  message(FATAL_ERROR "Kinds, sub-kinds or sub-types compared with a bare number:\n  ${shown}\n"
                      "Compare with the name base/object_kinds.h gives the code, or add the code there.")
endif()

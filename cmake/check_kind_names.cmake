# cmake -DROOT=<top> -P check_kind_names.cmake
cmake_minimum_required(VERSION 3.20)
# Fails when a file of the code gives a host kind code a name outside
# base/object_kinds.h: a kKind... constant, or a Kind... constant or
# enumerator with a value. The code names a kind by the base's name alone.

file(GLOB_RECURSE files
     "${ROOT}/base/*" "${ROOT}/model/*" "${ROOT}/framework/*" "${ROOT}/editor/*"
     "${ROOT}/render/*" "${ROOT}/estimator/*" "${ROOT}/programs/*")
list(FILTER files INCLUDE REGEX "\\.(h|cpp)$")
set(name_pattern "(^|[^A-Za-z0-9_])(kKind[A-Z][A-Za-z0-9_]*[ \t]*=[^=]|Kind[A-Z][A-Za-z0-9_]*[ \t]*=[ \t]*-?[0-9])")
set(failures "")
foreach(file IN LISTS files)
  file(RELATIVE_PATH name "${ROOT}" "${file}")
  if(name STREQUAL "base/object_kinds.h")
    continue()
  endif()
  file(STRINGS "${file}" lines REGEX "Kind[A-Z][A-Za-z0-9_]*[ \t]*=")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "//.*$" "" code "${line}")
    if(code MATCHES "${name_pattern}")
      string(REPLACE ";" "" shown "${line}")
      string(STRIP "${shown}" shown)
      list(APPEND failures "${name}: ${shown}")
    endif()
  endforeach()
endforeach()

if(failures)
  string(REPLACE ";" "\n  " shown "${failures}")
  message(FATAL_ERROR "Kind codes named outside base/object_kinds.h:\n  ${shown}\n"
                      "Use the name base/object_kinds.h gives the code, or add the code there.")
endif()

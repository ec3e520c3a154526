# cmake -DROOT=<top> -DFILES=<a|b|...> -P check_portable.cmake
cmake_minimum_required(VERSION 3.20)
# Fails when one of FILES includes a platform header, directly or through a
# project header ("dir/name.h" from the top of the project). Tests alone may
# keep a Windows-only part inside #ifdef _WIN32 ... #endif.

set(platform_headers
  windows.h windef.h winbase.h wingdi.h winuser.h winnt.h winerror.h windowsx.h
  commctrl.h commdlg.h shellapi.h shlobj.h shlwapi.h objbase.h ole2.h mmsystem.h
  winsock2.h ws2tcpip.h io.h direct.h process.h gl/gl.h gl/glu.h)

string(REPLACE "|" ";" files "${FILES}")
set(failures "")

# Walks one file's includes; visited files are skipped. chain is how the
# listed file reached this one.
function(walk file chain)
  get_property(seen GLOBAL PROPERTY portable_seen)
  if(file IN_LIST seen)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY portable_seen "${file}")
  file(STRINGS "${file}" lines REGEX "^[ \t]*#")
  string(FIND "${file}" "${ROOT}/tests/" in_tests)
  set(depth 0)          # open conditionals
  set(windows_depth 0)  # the depth of the innermost open #ifdef _WIN32, 0 when none
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*#[ \t]*if")
      math(EXPR depth "${depth} + 1")
      if(in_tests EQUAL 0 AND windows_depth EQUAL 0 AND line MATCHES "^[ \t]*#[ \t]*ifdef[ \t]+_WIN32")
        set(windows_depth ${depth})
      endif()
      continue()
    elseif(line MATCHES "^[ \t]*#[ \t]*endif")
      if(depth EQUAL windows_depth)
        set(windows_depth 0)
      endif()
      math(EXPR depth "${depth} - 1")
      continue()
    elseif(line MATCHES "^[ \t]*#[ \t]*el" AND depth EQUAL windows_depth)
      set(windows_depth 0)
      continue()
    endif()
    if(NOT windows_depth EQUAL 0)
      continue()
    endif()
    if(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      string(TOLOWER "${CMAKE_MATCH_1}" header)
      if(header IN_LIST platform_headers)
        set_property(GLOBAL APPEND PROPERTY portable_failures "${chain} -> <${CMAKE_MATCH_1}>")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(included "${ROOT}/${CMAKE_MATCH_1}")
      if(NOT EXISTS "${included}")
        get_filename_component(here "${file}" DIRECTORY)
        set(included "${here}/${CMAKE_MATCH_1}")
      endif()
      if(EXISTS "${included}")
        walk("${included}" "${chain} -> ${CMAKE_MATCH_1}")
      endif()
    endif()
  endforeach()
endfunction()

foreach(file IN LISTS files)
  set_property(GLOBAL PROPERTY portable_seen "")
  file(RELATIVE_PATH name "${ROOT}" "${file}")
  walk("${file}" "${name}")
endforeach()

get_property(failures GLOBAL PROPERTY portable_failures)
if(failures)
  string(REPLACE ";" "\n  " shown "${failures}")
  message(FATAL_ERROR "Portable files reach a platform header:\n  ${shown}\n"
                      "Move the platform call behind a declaration in a portable header, "
                      "or take the file off its folder's portable.cmake.")
endif()

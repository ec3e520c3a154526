# cmake -DROOT=<top> -DFILES=<a|b|...> -P check_portable.cmake
cmake_minimum_required(VERSION 3.20)
# Fails when one of FILES includes a platform header, directly or through a
# project header ("dir/name.h" from the top of the project).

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
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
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

# A library's layer holds when the library links whole with only the libraries
# below it, searched once, in order, as a Unix linker would: a program of a
# stub entry point takes every object of the library, then the libraries
# below it; any name left undefined fails the build.
#
#   add_link_check(<library> [BELOW <libraries, nearest first>] [EXTERNAL <others>])
#
# The libraries are named by their files, so none brings along the libraries
# it names in target_link_libraries; EXTERNAL names what is not ours (image
# codecs, OpenGL), and the Windows libraries come last.
function(add_link_check library)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "BELOW;EXTERNAL")
  set(target link_check_${library})
  add_executable(${target} "${CMAKE_SOURCE_DIR}/cmake/link_check_main.cpp")
  set(items -Wl,--whole-archive "$<TARGET_FILE:${library}>" -Wl,--no-whole-archive)
  foreach(below ${arg_BELOW})
    list(APPEND items "$<TARGET_FILE:${below}>")
  endforeach()
  target_link_libraries(${target} PRIVATE ${items} ${arg_EXTERNAL} ${WIN_LIBS})
  add_dependencies(${target} ${library} ${arg_BELOW})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/link_check")
endfunction()

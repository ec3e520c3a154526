# A library's layer holds when the library links whole with only the libraries
# below it, searched once, in order, as a Unix linker would: a program of a
# stub entry point takes every object of the library, then the libraries of
# the layers it reaches (cmake/layers.cmake), the nearest first; any name left
# undefined fails the build.
#
#   add_link_check(<layer>)
#
# The libraries are named by their files, so none brings along the libraries
# it names in target_link_libraries; what is not ours (image codecs, OpenGL)
# comes from the layer and those it reaches, and the Windows libraries last.
function(add_link_check library)
  set(target link_check_${library})
  add_executable(${target} "${CMAKE_SOURCE_DIR}/cmake/link_check_main.cpp")
  set(items -Wl,--whole-archive "$<TARGET_FILE:${library}>" -Wl,--no-whole-archive)
  set(external ${LAYER_${library}_EXTERNAL})
  foreach(below ${LAYER_${library}_REACHES})
    list(APPEND items "$<TARGET_FILE:${below}>")
    list(APPEND external ${LAYER_${below}_EXTERNAL})
  endforeach()
  list(REMOVE_DUPLICATES external)
  target_link_libraries(${target} PRIVATE ${items} ${external} ${WIN_LIBS})
  add_dependencies(${target} ${library} ${LAYER_${library}_REACHES})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/link_check")
endfunction()

# The seam between the portable core and the Windows files.
#
# Each folder names its portable files once, in <folder>/portable.cmake, by a
# call of portable_files(). The Windows build still takes every file of a
# folder; the native build takes the listed ones alone, and the check below
# fails the build when a listed file reaches a platform header.

set_property(GLOBAL PROPERTY PORTABLE_SOURCES "")
set_property(GLOBAL PROPERTY PORTABLE_TEST_SOURCES "")

# Called from a folder's portable.cmake with paths relative to that folder.
function(portable_files)
  foreach(file ${ARGN})
    set(path "${CMAKE_CURRENT_LIST_DIR}/${file}")
    if(NOT EXISTS "${path}")
      message(FATAL_ERROR "portable.cmake names a missing file: ${path}")
    endif()
    set_property(GLOBAL APPEND PROPERTY PORTABLE_SOURCES "${path}")
  endforeach()
endfunction()

# The same for the tests of portable code, in tests/<folder>/portable.cmake:
# they run natively and under Wine.
function(portable_test_files)
  foreach(file ${ARGN})
    set(path "${CMAKE_CURRENT_LIST_DIR}/${file}")
    if(NOT EXISTS "${path}")
      message(FATAL_ERROR "portable.cmake names a missing file: ${path}")
    endif()
    set_property(GLOBAL APPEND PROPERTY PORTABLE_TEST_SOURCES "${path}")
  endforeach()
endfunction()

# Reads <folder>/portable.cmake when the folder has one.
function(read_portable_list dir)
  if(EXISTS "${CMAKE_SOURCE_DIR}/${dir}/portable.cmake")
    include("${CMAKE_SOURCE_DIR}/${dir}/portable.cmake")
  endif()
endfunction()

# The listed files of the folders, as absolute paths.
function(get_portable_sources out)
  get_property(sources GLOBAL PROPERTY PORTABLE_SOURCES)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# The listed test files under tests/<dir> (a folder of tests/), as absolute paths.
function(get_portable_test_sources out dir)
  get_property(sources GLOBAL PROPERTY PORTABLE_TEST_SOURCES)
  list(FILTER sources INCLUDE REGEX "^${CMAKE_SOURCE_DIR}/tests/${dir}/")
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A target that walks the includes of every listed file on each build in
# which a source or header of the project changed.
function(add_portable_check target)
  get_portable_sources(sources)
  get_property(tests GLOBAL PROPERTY PORTABLE_TEST_SOURCES)
  list(APPEND sources ${tests})
  set(patterns "${CMAKE_SOURCE_DIR}/tests/*.h")
  foreach(folder ${LAYER_FOLDERS})
    list(APPEND patterns "${CMAKE_SOURCE_DIR}/${folder}/*.h")
  endforeach()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${patterns})
  string(REPLACE ";" "|" joined "${sources}")
  set(stamp "${CMAKE_BINARY_DIR}/portable_check.stamp")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND "${CMAKE_COMMAND}" "-DROOT=${CMAKE_SOURCE_DIR}" "-DFILES=${joined}"
            -P "${CMAKE_SOURCE_DIR}/cmake/check_portable.cmake"
    COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
    DEPENDS ${sources} ${headers} "${CMAKE_SOURCE_DIR}/cmake/check_portable.cmake"
    COMMENT "Checking that the portable files include no platform header"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS "${stamp}")
endfunction()

# A target that fails the build when a file of a code folder includes a folder
# its layer does not reach (cmake/layers.cmake, cmake/check_layers.cmake).
function(add_layer_check target)
  set(patterns "${CMAKE_SOURCE_DIR}/programs/*")
  foreach(folder ${LAYER_FOLDERS})
    list(APPEND patterns "${CMAKE_SOURCE_DIR}/${folder}/*")
  endforeach()
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  list(FILTER files INCLUDE REGEX "\\.(h|c|cpp|rc)$")
  set(stamp "${CMAKE_BINARY_DIR}/layer_check.stamp")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND "${CMAKE_COMMAND}" "-DROOT=${CMAKE_SOURCE_DIR}" -P "${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake"
    COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
    DEPENDS ${files} "${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake" "${CMAKE_SOURCE_DIR}/cmake/layers.cmake"
    COMMENT "Checking that no folder includes one later in the order of building"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS "${stamp}")
endfunction()

# A target that fails the build when a file names a host kind code outside
# base/object_kinds.h (cmake/check_kind_names.cmake).
function(add_kind_names_check target)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS
       "${CMAKE_SOURCE_DIR}/base/*" "${CMAKE_SOURCE_DIR}/model/*" "${CMAKE_SOURCE_DIR}/framework/*"
       "${CMAKE_SOURCE_DIR}/editor/*" "${CMAKE_SOURCE_DIR}/render/*" "${CMAKE_SOURCE_DIR}/estimator/*"
       "${CMAKE_SOURCE_DIR}/programs/*")
  list(FILTER files INCLUDE REGEX "\\.(h|cpp)$")
  set(stamp "${CMAKE_BINARY_DIR}/kind_names_check.stamp")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND "${CMAKE_COMMAND}" "-DROOT=${CMAKE_SOURCE_DIR}" -P "${CMAKE_SOURCE_DIR}/cmake/check_kind_names.cmake"
    COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
    DEPENDS ${files} "${CMAKE_SOURCE_DIR}/cmake/check_kind_names.cmake"
    COMMENT "Checking that every kind code is named in base/object_kinds.h alone"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS "${stamp}")
endfunction()

# A target that fails the build when the code or its tests compare a kind,
# sub-kind or sub-type with a bare number (cmake/check_kind_numbers.cmake).
function(add_kind_numbers_check target)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS
       "${CMAKE_SOURCE_DIR}/base/*" "${CMAKE_SOURCE_DIR}/model/*" "${CMAKE_SOURCE_DIR}/framework/*"
       "${CMAKE_SOURCE_DIR}/editor/*" "${CMAKE_SOURCE_DIR}/render/*" "${CMAKE_SOURCE_DIR}/estimator/*"
       "${CMAKE_SOURCE_DIR}/programs/*" "${CMAKE_SOURCE_DIR}/tests/*")
  list(FILTER files INCLUDE REGEX "\\.(h|cpp)$")
  set(stamp "${CMAKE_BINARY_DIR}/kind_numbers_check.stamp")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND "${CMAKE_COMMAND}" "-DROOT=${CMAKE_SOURCE_DIR}" -P "${CMAKE_SOURCE_DIR}/cmake/check_kind_numbers.cmake"
    COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
    DEPENDS ${files} "${CMAKE_SOURCE_DIR}/cmake/check_kind_numbers.cmake"
    COMMENT "Checking that no kind, sub-kind or sub-type is compared with a bare number"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS "${stamp}")
endfunction()

# The native build: the portable files of every folder (their portable.cmake
# lists) compiled for this machine with clang and the address and
# undefined-behaviour sanitizers, the tests of portable code, and the fuzz
# targets of the readers. tools/native.sh configures and runs it.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "The native build wants clang (CXX=clang++): the fuzz targets need libFuzzer")
endif()

# NATIVE_SANITIZERS=OFF gives a plain optimised tree for profiling, without
# the sanitizers, the fuzzers' coverage counters and the fuzz targets.
option(NATIVE_SANITIZERS "Build the native tree with the sanitizers" ON)
if(NATIVE_SANITIZERS)
  set(SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
else()
  set(SANITIZERS -fno-omit-frame-pointer)
endif()
add_compile_options(${SANITIZERS})
add_link_options(${SANITIZERS})

# The core with the platform services as this machine gives them. It carries
# the fuzzers' coverage counters; the test programs ignore them.
get_portable_sources(portable_sources)
add_library(portable_core STATIC ${portable_sources} "${CMAKE_SOURCE_DIR}/tests/native/platform_stand_ins.cpp"
            "${CMAKE_SOURCE_DIR}/tests/native/estimate_stand_ins.cpp")
target_include_directories(portable_core PUBLIC "${CMAKE_SOURCE_DIR}")
# Each program that links the core answers the lower layers' requests.
target_sources(portable_core INTERFACE "${CMAKE_SOURCE_DIR}/tests/native/native_answers.cpp")
if(NATIVE_SANITIZERS)
  target_compile_options(portable_core PRIVATE -fsanitize=fuzzer-no-link)
endif()
# The image readers of the editor decode through Debian's own libraries here,
# not the cross-built ones.
list(REMOVE_ITEM CMAKE_PREFIX_PATH "${DEPS_PREFIX}")
list(REMOVE_ITEM CMAKE_FIND_ROOT_PATH "${DEPS_PREFIX}")
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(TIFF REQUIRED)
target_link_libraries(portable_core PUBLIC TIFF::TIFF PNG::PNG JPEG::JPEG ZLIB::ZLIB)

# The test helpers: the portable ones and the native TempDir and window.
get_portable_test_sources(support_sources support)
file(GLOB native_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/native/*.cpp")
list(REMOVE_ITEM native_sources "${CMAKE_SOURCE_DIR}/tests/native/platform_stand_ins.cpp"
     "${CMAKE_SOURCE_DIR}/tests/native/estimate_stand_ins.cpp" "${CMAKE_SOURCE_DIR}/tests/native/native_answers.cpp")
add_library(native_support STATIC ${support_sources} ${native_sources})
target_include_directories(native_support PUBLIC "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
target_link_libraries(native_support PUBLIC portable_core)

enable_testing()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
include(GoogleTest)

# One test program per folder of tests, from the folder's portable.cmake:
# tests/model -> model_tests, as in the Windows build.
foreach(dir ${LAYER_FOLDERS})
  get_portable_test_sources(test_sources ${dir})
  if(test_sources)
    string(REPLACE "/" "_" target "${dir}_tests")
    add_executable(${target} ${test_sources})
    target_link_libraries(${target} PRIVATE native_support portable_core GTest::gtest_main)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120 LABELS native)
  endif()
endforeach()

if(NATIVE_SANITIZERS)
  add_subdirectory("${CMAKE_SOURCE_DIR}/tests/fuzz" "${CMAKE_BINARY_DIR}/fuzz")
endif()

# The benchmarks of portable code, when this machine has Google Benchmark.
find_package(benchmark QUIET)
if(benchmark_FOUND)
  foreach(bench house_estimate estimator_exchange estimate_file undo)
    add_executable(${bench}_bench "${CMAKE_SOURCE_DIR}/tests/bench/${bench}_bench.cpp"
                   "${CMAKE_SOURCE_DIR}/tests/bench/bench_main.cpp")
    target_include_directories(${bench}_bench PRIVATE "${CMAKE_SOURCE_DIR}/tests/bench")
    target_link_libraries(${bench}_bench PRIVATE native_support portable_core benchmark::benchmark)
  endforeach()
endif()

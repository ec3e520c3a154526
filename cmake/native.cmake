# The native build: the portable files of every folder, compiled for this
# machine with clang and the address and undefined-behaviour sanitizers.
get_portable_sources(portable_sources)
add_library(portable_core STATIC ${portable_sources})
target_include_directories(portable_core PUBLIC "${CMAKE_SOURCE_DIR}")

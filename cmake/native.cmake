# The native build: the portable files of every folder, compiled for this
# machine with clang and the address and undefined-behaviour sanitizers.
get_portable_sources(portable_sources)
add_library(portable_core STATIC ${portable_sources})
target_include_directories(portable_core PUBLIC "${CMAKE_SOURCE_DIR}")
# The image readers of the editor decode through Debian's own libraries here.
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(TIFF REQUIRED)
target_link_libraries(portable_core PUBLIC TIFF::TIFF PNG::PNG JPEG::JPEG ZLIB::ZLIB)

# The tests of estimator/app/ that run in the native build as well as under Wine.
include("${CMAKE_CURRENT_LIST_DIR}/grid/portable.cmake")

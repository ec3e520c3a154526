# The portable files of estimator/app/ (see model/portable.cmake).
include("${CMAKE_CURRENT_LIST_DIR}/grid/portable.cmake")

# The portable files of estimator/assembly/ (see model/portable.cmake).
portable_files(
  attached_point_lists.cpp
  floor_plan.cpp
  schedules.cpp
)

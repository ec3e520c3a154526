# The portable files of base/ (see model/portable.cmake).
portable_files(
)

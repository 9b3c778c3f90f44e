# The libraries that we call. Scripts/setup installs them.

find_package(Qt6 REQUIRED COMPONENTS Widgets Pdf)
find_package(LibXml2 REQUIRED)
find_package(Cups REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET fontconfig harfbuzz harfbuzz-subset)

# The system's own Python is the one that has Pillow.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)

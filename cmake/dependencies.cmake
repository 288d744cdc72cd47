# The installed libraries. Their Debian packages are listed in packages.txt.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2 freetype2 libpng)
pkg_check_modules(Formats REQUIRED IMPORTED_TARGET zlib minizip tinyxml2 libcrypto)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Serving REQUIRED IMPORTED_TARGET cpp-httplib sqlite3)

# Only the headers, and only for a library that a Java VM is to load; playing needs neither.
find_package(JNI QUIET OPTIONAL_COMPONENTS JVM)

find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Utf8Proc REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(WebP REQUIRED IMPORTED_TARGET libwebp)
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET freetype2 harfbuzz)

find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Threads REQUIRED)

# libbacktrace comes with gcc, whose own include folder clang does not search.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libbacktrace.a
    OUTPUT_VARIABLE backtrace_library OUTPUT_STRIP_TRAILING_WHITESPACE)
cmake_path(GET backtrace_library PARENT_PATH gcc_folder)
add_library(backtrace STATIC IMPORTED)
set_target_properties(backtrace PROPERTIES
    IMPORTED_LOCATION ${backtrace_library} INTERFACE_COMPILE_OPTIONS -idirafter${gcc_folder}/include)

# Picture files written band by band: PNG (deflate by igzip or zlib) and BMP,
# encoded on several threads and renamed into place when complete.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ISAL REQUIRED IMPORTED_TARGET libisal)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)

add_library(gl_picture STATIC
  src/picture/deflate_part.cpp
  src/picture/png_encoder.cpp
  src/picture/bmp_encoder.cpp
  src/picture/picture_file.cpp
)
target_include_directories(gl_picture PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gl_picture PUBLIC gl_common Qt6::Core Qt6::Gui PRIVATE PkgConfig::ISAL ZLIB::ZLIB Threads::Threads)

groundloom_add_test(test_picture
  SOURCES tests/picture/picture_file_test.cpp
  LIBS gl_picture ZLIB::ZLIB)

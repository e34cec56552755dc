# Shared helpers without widgets: 16-bit field arithmetic, saving and
# watching files, what a name on disk is, pixel packing, drawing onto an
# image, and the questions models ask.
add_library(gl_common STATIC
  src/common/numbers.cpp
  src/common/file_save.cpp
  src/common/settled_watch.cpp
  src/common/watched_file.cpp
  src/common/file_verdict.cpp
  src/common/bounded_read.cpp
  src/common/pixel_pack.cpp
  src/common/program_places.cpp
  src/common/module_file.cpp
  src/common/drawing_surface.cpp
  src/common/unreadable_picture.cpp
)
target_include_directories(gl_common PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gl_common PUBLIC Qt6::Core Qt6::Gui)

groundloom_add_test(test_common
  SOURCES tests/common/numbers_test.cpp tests/common/file_save_test.cpp tests/common/watched_file_test.cpp
          tests/common/file_verdict_test.cpp tests/common/bounded_read_test.cpp tests/common/pixel_pack_test.cpp
          tests/common/drawing_surface_test.cpp
  LIBS gl_common)

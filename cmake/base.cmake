# Shared helpers: 16-bit field arithmetic, the drawing surface and the Qt adapters.
add_library(gl_base STATIC
  src/common/numbers.cpp
  src/common/file_save.cpp
  src/common/settled_watch.cpp
  src/common/watched_file.cpp
  src/common/file_verdict.cpp
  src/common/bounded_read.cpp
  src/common/pixel_pack.cpp
  src/ui/drawing_surface.cpp
  src/ui/surface_widget.cpp
  src/ui/dialogs.cpp
  src/ui/window_placement.cpp
  src/ui/warning_bar.cpp
  src/ui/mnemonics.cpp
  src/ui/status_texts.cpp
  src/ui/unreadable_picture.cpp
)
target_include_directories(gl_base PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gl_base PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)

groundloom_add_test(test_base
  SOURCES tests/common/numbers_test.cpp tests/common/file_save_test.cpp tests/common/watched_file_test.cpp
          tests/common/file_verdict_test.cpp tests/common/bounded_read_test.cpp tests/common/pixel_pack_test.cpp tests/ui/drawing_surface_test.cpp tests/ui/surface_widget_test.cpp
          tests/ui/window_placement_test.cpp tests/ui/dialogs_test.cpp
  LIBS gl_base)

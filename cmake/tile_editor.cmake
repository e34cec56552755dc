# The tile editor's window, with its files, recovery and one editor per file
# (its model is in tile_draw.cmake, its document in document.cmake).
add_library(gl_tile_editor STATIC
  src/tile/tile_edit_window.cpp
  src/tile/tile_edit_recovery.cpp
)
target_link_libraries(gl_tile_editor PUBLIC gl_document gl_tile_edit_model gl_tile_palette gl_recovery gl_ui Qt6::Widgets)
groundloom_widget_library(gl_tile_editor)

groundloom_add_test(test_tile_editor
  SOURCES
    tests/tile/tile_edit_model_test.cpp
    tests/tile/tile_edit_window_test.cpp
    tests/tile/tile_edit_recovery_test.cpp
  LIBS gl_tile_editor)

# The tile editor: its model (the definition, the selection, the fields,
# dragging objects, the history) and layout without widgets, and the window
# with its files, recovery and one editor per file.
add_library(gl_tile_edit_model STATIC
  src/tile/tile_edit_model.cpp
  src/tile/tile_edit_layout.cpp
)
target_include_directories(gl_tile_edit_model PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gl_tile_edit_model PUBLIC gl_tile_draw gl_tile_file gl_common Qt6::Gui)

add_library(gl_tile_editor STATIC
  src/tile/tile_edit_window.cpp
  src/tile/tile_edit_recovery.cpp
)
target_link_libraries(gl_tile_editor PUBLIC gl_tile_edit_model gl_recovery gl_ui Qt6::Widgets)
groundloom_widget_library(gl_tile_editor)

groundloom_add_test(test_tile_editor
  SOURCES
    tests/tile/tile_edit_model_test.cpp
    tests/tile/tile_edit_window_test.cpp
    tests/tile/tile_edit_recovery_test.cpp
  LIBS gl_tile_editor)

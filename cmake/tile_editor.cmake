# The tile editor window: layout, selection, fields, mouse editing, files.
add_library(gl_tile_editor STATIC
  src/tile/tile_edit_model.cpp
  src/tile/tile_edit_layout.cpp
  src/tile/tile_pick_handles.cpp
  src/tile/tile_edit_window.cpp
  src/tile/tile_edit_recovery.cpp
)
target_include_directories(gl_tile_editor PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gl_tile_editor PUBLIC gl_tile_draw gl_tile_file gl_view3d_widgets gl_recovery gl_base)

groundloom_add_test(test_tile_editor
  SOURCES
    tests/tile/tile_edit_model_test.cpp
    tests/tile/tile_edit_window_test.cpp
    tests/tile/tile_edit_recovery_test.cpp
  LIBS gl_tile_editor)

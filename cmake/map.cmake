# Map view model: viewport arithmetic, the view's renderer, the edit journal
# and palette building. No widgets, and nothing of tiles or textures: the
# palettes' files and pictures come in through a PaletteSource.
add_library(gl_map STATIC
  src/map/viewport.cpp
  src/map/map_renderer.cpp
  src/map/edit_journal.cpp
  src/map/palette.cpp
  src/map/cell_block_codec.cpp
  src/map/cell_clipboard.cpp
  src/map/tools/cell_edits.cpp
  src/map/tools/tool_preview.cpp
  src/map/tools/pan_tool.cpp
  src/map/tools/pick_tool.cpp
  src/map/tools/brush_tool.cpp
  src/map/tools/rectangle_tool.cpp
  src/map/tools/fill_tool.cpp
  src/map/tools/select_tool.cpp
  src/map/tools/pointer_router.cpp
  src/map/palette_watch.cpp
  src/map/recent_maps.cpp
)
target_include_directories(gl_map PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gl_map PUBLIC gl_map_file gl_base Qt6::Gui)

groundloom_add_test(test_map
  SOURCES
    tests/map/viewport_test.cpp
    tests/map/map_renderer_test.cpp
    tests/map/edit_journal_test.cpp
    tests/map/cell_block_codec_test.cpp
    tests/map/tools/cell_edits_test.cpp
    tests/map/tools/map_tools_test.cpp
    tests/map/palette_test.cpp
    tests/map/palette_watch_test.cpp
    tests/texture/swatch_test.cpp
  LIBS gl_map gl_tile_palette gl_texture)

# Texture swatches and the swatch palette.
add_library(gl_texture STATIC
  src/texture/swatch.cpp
  src/texture/swatch_palette.cpp
)
target_include_directories(gl_texture PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gl_texture PUBLIC gl_map gl_base Qt6::Gui)

# The two map windows (scenery and texture) and their palette column, on
# top of the widget-free model above.
add_library(gl_map_window STATIC
  src/map/map_window.cpp
  src/map/map_window_tools.cpp
  src/map/tool_actions.cpp
  src/map/tool_icons.cpp
  src/map/map_window_files.cpp
  src/map/palette_column.cpp
  src/texture/texture_window.cpp
)
target_link_libraries(gl_map_window PUBLIC gl_map gl_texture gl_base Qt6::Widgets)

groundloom_add_test(test_map_window
  SOURCES
    tests/map/map_window_layout_test.cpp
    tests/map/map_window_files_test.cpp
    tests/map/map_window_edit_test.cpp
    tests/map/map_window_tools_test.cpp
    tests/map/map_window_comforts_test.cpp
    tests/map/map_window_watch_test.cpp
    tests/map/map_window_save_test.cpp
    tests/map/map_window_first_run_test.cpp
    tests/texture/texture_window_test.cpp
  LIBS gl_scenery_map)
if(TARGET test_map_window)
  target_compile_definitions(test_map_window PRIVATE GROUNDLOOM_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()

# The map, one library per folder of src/map/ (file/ is in map_file.cmake):
#   model/   cells, the edit journal, the viewport, cell blocks and their codec
#   palette/ which numbered files make a palette, and following them on disk
#   view/    drawing cells into the view's picture
#   tools/   the editing tools and what they do to cells
#   window/  the map windows and their widgets
# Nothing here knows tiles or textures: the palettes' files and pictures come
# in through a PaletteSource.
add_library(gl_map_model STATIC
  src/map/model/viewport.cpp
  src/map/model/edit_journal.cpp
  src/map/model/cell_block_codec.cpp
  src/map/model/cell_selection.cpp
  src/map/model/cell_usage.cpp
  src/map/model/row_bits.cpp
  src/map/model/flood_bits.cpp
)
target_include_directories(gl_map_model PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gl_map_model PUBLIC gl_common Qt6::Gui)

add_library(gl_map_palette STATIC
  src/map/palette/palette.cpp
  src/map/palette/palette_watch.cpp
  src/map/palette/missing_files.cpp
)
target_link_libraries(gl_map_palette PUBLIC gl_terrain gl_common Qt6::Gui)

add_library(gl_map_view STATIC
  src/map/view/map_renderer.cpp
  src/map/view/map_renderer_shrunk.cpp
  src/map/view/map_renderer_beneath.cpp
  src/map/view/view_frame.cpp
  src/map/view/overview.cpp
)
target_link_libraries(gl_map_view PUBLIC gl_map_file gl_map_model Qt6::Gui)

add_library(gl_map_tools STATIC
  src/map/tools/cell_edits.cpp
  src/map/tools/tool_preview.cpp
  src/map/tools/pan_tool.cpp
  src/map/tools/pick_tool.cpp
  src/map/tools/brush_tool.cpp
  src/map/tools/rectangle_tool.cpp
  src/map/tools/fill_tool.cpp
  src/map/tools/select_tool.cpp
  src/map/tools/pointer_router.cpp
  src/map/tools/ink.cpp
  src/map/tools/line_tool.cpp
  src/map/tools/road_tool.cpp
  src/map/tools/selection_move.cpp
  src/map/tools/wand_tool.cpp
  src/map/tools/tool_list.cpp
)
target_link_libraries(gl_map_tools PUBLIC gl_map_model gl_terrain Qt6::Gui)

groundloom_add_test(test_map
  SOURCES
    tests/map/model/viewport_test.cpp
    tests/map/model/edit_journal_test.cpp
    tests/map/model/cell_block_codec_test.cpp
    tests/map/model/cell_usage_test.cpp
    tests/map/view/map_renderer_test.cpp
    tests/map/tools/cell_edits_test.cpp
    tests/map/tools/flood_reference_test.cpp
    tests/support/former_flood.cpp
    tests/map/tools/map_tools_test.cpp
    tests/map/tools/selection_tools_test.cpp
    tests/map/tools/paint_tools_test.cpp
    tests/map/tools/road_tool_test.cpp
    tests/map/model/cell_selection_test.cpp
    tests/map/palette/palette_test.cpp
    tests/map/palette/palette_watch_test.cpp
    tests/texture/swatch_test.cpp
  LIBS gl_map_view gl_map_tools gl_tile_palette gl_texture)

# Texture swatches and the swatch palette.
add_library(gl_texture STATIC
  src/texture/swatch.cpp
  src/texture/swatch_palette.cpp
  src/texture/swatch_files.cpp
  src/texture/swatch_colour.cpp
)
target_include_directories(gl_texture PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gl_texture PUBLIC gl_map_palette gl_common Qt6::Gui)

# The two map windows (scenery and texture) and their palette column, on
# top of the widget-free libraries above.
add_library(gl_map_window STATIC
  src/map/window/map_window.cpp
  src/map/window/map_window_tools.cpp
  src/map/window/map_window_files.cpp
  src/map/window/map_window_beneath.cpp
  src/map/window/view_follow.cpp
  src/map/window/map_window_palette.cpp
  src/map/window/map_window_colours.cpp
  src/map/window/map_window_recovery.cpp
  src/map/window/tool_actions.cpp
  src/map/window/tool_icons.cpp
  src/map/window/palette_column.cpp
  src/map/window/palette_access.cpp
  src/map/window/recent_maps.cpp
  src/map/window/cell_clipboard.cpp
  src/map/window/overview_widget.cpp
  src/map/window/map_docks.cpp
  src/map/window/tile_usage_view.cpp
  src/texture/texture_window.cpp
)
target_link_libraries(gl_map_window PUBLIC gl_document gl_map_view gl_map_tools gl_map_palette gl_texture gl_recovery gl_ui Qt6::Widgets)
groundloom_widget_library(gl_map_window)

groundloom_add_test(test_map_window
  SOURCES
    tests/map/window/map_window_layout_test.cpp
    tests/map/window/map_window_files_test.cpp
    tests/map/window/map_window_edit_test.cpp
    tests/map/window/map_window_tools_test.cpp
    tests/map/window/map_window_selection_test.cpp
    tests/map/window/map_window_colours_test.cpp
    tests/map/window/map_window_preview_test.cpp
    tests/map/window/map_window_terrain_test.cpp
    tests/map/window/map_window_comforts_test.cpp
    tests/map/window/map_window_watch_test.cpp
    tests/map/window/map_window_save_test.cpp
    tests/map/window/map_window_first_run_test.cpp
    tests/map/window/map_window_view_test.cpp
    tests/map/window/map_window_warning_test.cpp
    tests/map/window/map_window_usage_test.cpp
    tests/map/window/map_window_recovery_test.cpp
    tests/texture/texture_window_test.cpp
  LIBS gl_scenery_map)
if(TARGET test_map_window)
  target_compile_definitions(test_map_window PRIVATE GROUNDLOOM_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()

# Tile object drawing (the tile editor's picture) and palette thumbnails.
add_library(gl_tile_draw STATIC
  src/tile/tile_view.cpp
  src/tile/object_reach.cpp
  src/tile/tile_drawing.cpp
  src/tile/tile_pick.cpp
  src/tile/thumbnail.cpp
  src/tile/road_connections.cpp
)
target_include_directories(gl_tile_draw PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gl_tile_draw PUBLIC gl_tile_file gl_terrain gl_common Qt6::Gui)

groundloom_add_test(test_tile_draw
  SOURCES tests/tile/tile_drawing_test.cpp tests/tile/tile_pick_test.cpp tests/tile/thumbnail_test.cpp
          tests/tile/road_connections_test.cpp tests/tile/object_reach_test.cpp
  LIBS gl_tile_draw)

# The tile palette of the scenery map: pNNN.def files pictured as thumbnails.
add_library(gl_tile_palette STATIC src/tile/tile_palette.cpp)
target_link_libraries(gl_tile_palette PUBLIC gl_map_palette gl_tile_draw)

# The tile editor's model (the definition, the selection, the fields,
# dragging objects, the history) and layout, without widgets.
add_library(gl_tile_edit_model STATIC
  src/tile/tile_edit_model.cpp
  src/tile/tile_edit_layout.cpp
  src/tile/tile_pick_handles.cpp
)
target_include_directories(gl_tile_edit_model PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gl_tile_edit_model PUBLIC gl_tile_draw gl_tile_file gl_common Qt6::Gui)

# Terrain: road ends and how neighbouring cells' roads join, and laying a
# road along a path of cells (which tile each cell gets). Widget-free; the
# map tools and the command line share it, and tile files give it their
# road ends (src/tile/road_connections.*). Its paths are of the grid's cells.
add_library(gl_terrain STATIC
  src/terrain/road_ends.cpp
  src/terrain/road_choice.cpp
  src/terrain/road_joins.cpp
)
target_include_directories(gl_terrain PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gl_terrain PUBLIC gl_map_model Qt6::Core)

groundloom_add_test(test_terrain
  SOURCES tests/terrain/road_choice_test.cpp tests/terrain/road_joins_test.cpp
  LIBS gl_terrain)

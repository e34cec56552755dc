# Tile definition files: number forms, the .def reader and writer, and the
# geometry of a road's chain (widget-free, shared by every picture of a tile).
add_library(gl_tile_file STATIC
  src/tile/number_text.cpp
  src/tile/tile_file.cpp
  src/tile/tile_files.cpp
  src/tile/road_chain.cpp
)
target_include_directories(gl_tile_file PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gl_tile_file PUBLIC gl_common Qt6::Core)

groundloom_add_test(test_tile_file
  SOURCES tests/tile/number_text_test.cpp tests/tile/tile_file_test.cpp
  LIBS gl_tile_file)

# owned by the tile_file work; see CMakeLists.txt

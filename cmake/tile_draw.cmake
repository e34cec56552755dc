# owned by the tile_draw work; see CMakeLists.txt

# owned by the tile_editor work; see CMakeLists.txt

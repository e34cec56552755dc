# owned by the map_file work; see CMakeLists.txt

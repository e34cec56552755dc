# owned by the map work; see CMakeLists.txt

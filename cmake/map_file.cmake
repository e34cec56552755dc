# Map files: reading, checking and writing the 8-bit palette BMPs of the maps.
add_library(gl_map_file STATIC src/map/file/map_file.cpp src/map/file/new_map.cpp)
target_link_libraries(gl_map_file PUBLIC gl_map_model gl_common)

groundloom_add_test(test_map_file
  SOURCES tests/map/file/map_file_test.cpp tests/map/file/map_file_save_test.cpp tests/map/file/new_map_test.cpp
  LIBS gl_map_file)

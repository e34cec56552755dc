# Map files: reading, checking and writing the 8-bit palette BMPs of the maps,
# and a small BMP writer for fixtures, demo sceneries and fuzz seeds.
add_library(gl_map_file STATIC
  src/map/map_file.cpp
  src/map/bmp_writer.cpp
)
target_link_libraries(gl_map_file PUBLIC gl_base)

groundloom_add_test(test_map_file
  SOURCES tests/map/map_file_test.cpp tests/map/map_file_save_test.cpp
  LIBS gl_map_file)

# The demo scenery generator, the command-line tool and the install rules.

# Demo scenery: computed files, written by groundloom-make-demo and committed
# in examples/demo.
add_library(gl_demo STATIC src/cli/demo_scenery.cpp)
target_include_directories(gl_demo PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gl_demo PUBLIC gl_map_file gl_tile_file)

add_executable(groundloom-make-demo src/cli/make_demo.cpp)
target_link_libraries(groundloom-make-demo PRIVATE gl_demo)

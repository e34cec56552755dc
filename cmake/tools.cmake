# The demo scenery maker: computed files, written by groundloom-make-demo and
# committed in examples/demo.
add_library(gl_demo STATIC tools/make-demo/demo_scenery.cpp)
target_include_directories(gl_demo PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(gl_demo PUBLIC gl_map_file gl_tile_file gl_rules gl_test_support)

add_executable(groundloom-make-demo tools/make-demo/make_demo.cpp)
target_link_libraries(groundloom-make-demo PRIVATE gl_demo)

groundloom_add_test(test_tools
  SOURCES tests/tools/demo_scenery_test.cpp
  LIBS gl_demo gl_tile_draw gl_rules)
if(TARGET test_tools)
  target_compile_definitions(test_tools PRIVATE GROUNDLOOM_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()

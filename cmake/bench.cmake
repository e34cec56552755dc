# Benchmarks: one main that prints every figure's ratio to its baseline.
find_package(benchmark REQUIRED)
add_library(gl_bench_main STATIC bench/bench_main.cpp)
target_include_directories(gl_bench_main PUBLIC ${PROJECT_SOURCE_DIR}/bench)
target_link_libraries(gl_bench_main PUBLIC benchmark::benchmark Qt6::Widgets)
# Its main makes the QApplication of every benchmark program.
groundloom_widget_library(gl_bench_main)

# groundloom_add_bench(NAME SOURCES... LIBS ...)
function(groundloom_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} gl_bench_main)
  set_property(GLOBAL APPEND PROPERTY GROUNDLOOM_BENCHES ${name})
endfunction()

include(cmake/bench_map.cmake OPTIONAL)
include(cmake/bench_tile.cmake OPTIONAL)
include(cmake/bench_view3d.cmake OPTIONAL)
include(cmake/bench_merge.cmake OPTIONAL)
include(cmake/bench_geo.cmake OPTIONAL)
include(cmake/bench_start.cmake OPTIONAL)

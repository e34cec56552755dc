# The import of a real place (exe bench_geo): time against OGR reading the
# file, and the rise of the peak memory of a re-import against OGR's read
# of it with four times the maps, both measured by bench_import_peak.
add_executable(bench_import_peak bench/import_peak_main.cpp)
target_link_libraries(bench_import_peak PRIVATE gl_geo)
groundloom_add_bench(bench_geo SOURCES bench/geo_import_bench.cpp LIBS gl_geo gl_test_support)
target_compile_definitions(bench_geo PRIVATE
  GROUNDLOOM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  BENCH_IMPORT_PEAK="$<TARGET_FILE:bench_import_peak>")
add_dependencies(bench_geo bench_import_peak)

# Map view and map file benchmarks (exe bench_map).
groundloom_add_bench(bench_map
  SOURCES bench/map_bench.cpp bench/swatch_bench.cpp bench/terrain_bench.cpp bench/recovery_bench.cpp
          bench/rules_bench.cpp
  LIBS gl_recovery gl_map_view gl_map_tools gl_tile_palette gl_texture gl_rules gl_test_support gl_scenery_map)
# The command-line tool (exe bench_render): whole-map pictures, and the peak
# memory of many edits.
groundloom_add_bench(bench_render
  SOURCES bench/render_bench.cpp bench/cli_edit_bench.cpp bench/huge_swatch_bench.cpp
  LIBS gl_cli gl_test_support PkgConfig::ISAL)
target_compile_definitions(bench_render PRIVATE
  GROUNDLOOM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  GROUNDLOOM_CLI="$<TARGET_FILE:groundloom-cli>")
add_dependencies(bench_render groundloom-cli)

# Tile editor benchmarks (exe bench_tile).
groundloom_add_bench(bench_tile
  SOURCES bench/tile_edit_bench.cpp bench/tile_file_bench.cpp bench/thumbnail_bench.cpp
  LIBS gl_tile_editor gl_test_support)

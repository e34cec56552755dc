# Map view and map file benchmarks (exe bench_map).
groundloom_add_bench(bench_map
  SOURCES bench/map_bench.cpp
  LIBS gl_map gl_tile_palette)

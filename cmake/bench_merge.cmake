# Version control benchmarks (exe bench_merge): merging and diffing maps.
groundloom_add_bench(bench_merge SOURCES bench/merge_bench.cpp LIBS gl_merge gl_test_support)

# 3D view benchmarks (exe bench_view3d): frames and rebuilds on the OpenGL
# the machine has without a window.
groundloom_add_bench(bench_view3d SOURCES bench/view3d_bench.cpp LIBS gl_view3d_render gl_test_support)
target_compile_definitions(bench_view3d PRIVATE GROUNDLOOM_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# 3D view benchmarks (exe bench_view3d): frames and rebuilds on the OpenGL
# the machine has without a window, and groundloom-cli render3d as a whole
# command against gl_floor, a program of its own that only makes an EGL
# context, clears a framebuffer and reads it back.
add_executable(gl_floor bench/gl_floor.cpp)
target_link_libraries(gl_floor PRIVATE OpenGL::EGL)
groundloom_add_bench(bench_view3d SOURCES bench/view3d_bench.cpp bench/view3d_near_bench.cpp
                     LIBS gl_view3d_render gl_test_support)
target_compile_definitions(bench_view3d PRIVATE
  GROUNDLOOM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  GROUNDLOOM_CLI="$<TARGET_FILE:groundloom-cli>"
  GROUNDLOOM_GL_FLOOR="$<TARGET_FILE:gl_floor>")
add_dependencies(bench_view3d groundloom-cli gl_floor)

# The editor's start (exe bench_start): its resident memory and time to its
# first window against those of gl_plain_window, a plain Qt main window of
# its own, each a whole process on a display.
add_executable(gl_plain_window bench/plain_window.cpp)
target_include_directories(gl_plain_window PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gl_plain_window PRIVATE Qt6::Widgets)
groundloom_add_bench(bench_start SOURCES bench/start_bench.cpp LIBS gl_test_support)
target_compile_definitions(bench_start PRIVATE
  GROUNDLOOM_EDITOR="$<TARGET_FILE:groundloom>"
  GROUNDLOOM_PLAIN_WINDOW="$<TARGET_FILE:gl_plain_window>")
add_dependencies(bench_start groundloom gl_plain_window)

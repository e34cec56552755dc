# Hostile inputs and faults while saving: lying and huge files, real write
# failures (full disk, read-only folder, vanished folder, a write cut short)
# and how the windows report them.
groundloom_add_test(test_hostile
  SOURCES
    tests/hostile/lying_input_test.cpp
    tests/hostile/save_fault_test.cpp
    tests/hostile/hostile_scenery_test.cpp
    tests/hostile/window_load_test.cpp
    tests/hostile/odd_names_test.cpp
    tests/hostile/ownership_test.cpp
    tests/hostile/crafted_start_test.cpp
    tests/hostile/full_disk_window_test.cpp
  LIBS gl_app gl_scenery_map gl_tile_editor gl_map_file gl_tile_draw gl_tile_file gl_cli)

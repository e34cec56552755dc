# The command-line tool: commands in gl_cli, a thin main.
add_library(gl_cli STATIC
  src/cli/cli_common.cpp
  src/cli/cli_command.cpp
  src/cli/cli_render.cpp
  src/cli/cli_render3d.cpp
  src/cli/map_view_bands.cpp
  src/cli/cli_check.cpp
  src/cli/cli_edit.cpp
  src/cli/cli_tiles.cpp
  src/cli/cli_import.cpp
  src/cli/cli_rules.cpp
  src/cli/cli_diff.cpp
  src/cli/diff_report.cpp
  src/cli/cli_merge.cpp
  src/cli/cli_app.cpp
)
target_include_directories(gl_cli PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(gl_cli PRIVATE GROUNDLOOM_VERSION="${PROJECT_VERSION}")
target_link_libraries(gl_cli PUBLIC gl_map_view gl_map_tools gl_map_file gl_tile_draw gl_tile_file gl_tile_palette gl_texture gl_picture gl_view3d_render gl_merge gl_rules gl_geo gl_common)

add_executable(groundloom-cli src/cli/cli_main.cpp)
target_link_libraries(groundloom-cli PRIVATE gl_cli gl_l10n)

groundloom_add_test(test_cli
  SOURCES
    tests/cli/cli_check_test.cpp
    tests/cli/cli_render_test.cpp
    tests/cli/cli_window_match_test.cpp
    tests/cli/cli_edit_test.cpp
    tests/cli/cli_terrain_test.cpp
    tests/cli/cli_import_test.cpp
    tests/cli/cli_rules_test.cpp
    tests/cli/cli_unix_test.cpp
    tests/cli/map_view_bands_test.cpp
    tests/cli/cli_diff_merge_test.cpp
    tests/cli/git_round_trip_test.cpp
  LIBS gl_cli gl_scenery_map)
if(TARGET test_cli)
  # The edit test also runs the tool itself, for its peak memory.
  add_dependencies(test_cli groundloom-cli)
  target_compile_definitions(test_cli PRIVATE GROUNDLOOM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                              GROUNDLOOM_CLI="$<TARGET_FILE:groundloom-cli>")
endif()

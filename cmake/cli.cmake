# The command-line tool: commands in gl_cli, a thin main. What every
# command shares (its parser, exit codes, pictures written) in gl_cli_base;
# the import in gl_cli_import, which links GDAL and so is the geodata's
# module's (cmake/geo.cmake): gl_cli reaches it through the module.
add_library(gl_cli_base STATIC
  src/cli/cli_common.cpp
  src/cli/cli_command.cpp
)
target_include_directories(gl_cli_base PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gl_cli_base PUBLIC gl_picture gl_common Qt6::Core Qt6::Gui)

add_library(gl_cli_import STATIC src/cli/cli_import.cpp)
target_link_libraries(gl_cli_import PUBLIC gl_cli_base gl_geo gl_merge)

add_library(gl_cli STATIC
  src/cli/cli_render.cpp
  src/cli/cli_render3d.cpp
  src/cli/map_view_bands.cpp
  src/cli/cli_check.cpp
  src/cli/cli_edit.cpp
  src/cli/cli_tiles.cpp
  src/cli/cli_rules.cpp
  src/cli/cli_diff.cpp
  src/cli/diff_report.cpp
  src/cli/cli_merge.cpp
  src/cli/cli_app.cpp
)
target_include_directories(gl_cli PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(gl_cli PRIVATE GROUNDLOOM_VERSION="${PROJECT_VERSION}")
target_link_libraries(gl_cli PUBLIC gl_cli_base gl_map_view gl_map_tools gl_map_file gl_tile_draw gl_tile_file gl_tile_palette gl_texture gl_picture gl_view3d_render gl_merge gl_rules gl_geo_module gl_common)

add_executable(groundloom-cli src/cli/cli_main.cpp)
target_link_libraries(groundloom-cli PRIVATE gl_cli gl_l10n)
# Its import comes with the geodata's module.
add_dependencies(groundloom-cli groundloom_geo)

groundloom_add_test(test_cli
  SOURCES
    tests/cli/cli_check_test.cpp
    tests/cli/cli_render_test.cpp
    tests/cli/cli_window_match_test.cpp
    tests/cli/cli_edit_test.cpp
    tests/cli/cli_terrain_test.cpp
    tests/cli/cli_import_test.cpp
    tests/cli/cli_geo_module_test.cpp
    tests/cli/cli_rules_test.cpp
    tests/cli/cli_unix_test.cpp
    tests/cli/map_view_bands_test.cpp
    tests/cli/cli_diff_merge_test.cpp
    tests/cli/git_round_trip_test.cpp
    tests/geo/built_in_module.cpp
  LIBS gl_cli gl_scenery_map groundloom_geo_built_in)
if(TARGET test_cli)
  # The edit test also runs the tool itself, for its peak memory.
  add_dependencies(test_cli groundloom-cli)
  target_compile_definitions(test_cli PRIVATE GROUNDLOOM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                              GROUNDLOOM_CLI="$<TARGET_FILE:groundloom-cli>")
endif()

# The application: the scenery map's window set-up, the editor of a scenery
# (its documents and windows, the View and Help menus), the about box, the
# editor's own command line and the executable.
add_library(gl_scenery_map STATIC src/app/scenery_map_config.cpp)
target_link_libraries(gl_scenery_map PUBLIC gl_map_window gl_tile_palette)
groundloom_widget_library(gl_scenery_map)

add_library(gl_app STATIC
  src/app/scenery_editor.cpp
  src/app/scenery_editor_recovery.cpp
  src/app/conflicts_view.cpp
  src/app/geo_actions.cpp
  src/app/scenery_window.cpp
  src/app/map_views.cpp
  src/app/dock_list.cpp
  src/app/tile_editor_dock.cpp
  src/app/layout_memory.cpp
  src/app/new_map_dialog.cpp
  src/app/about_box.cpp
  src/app/user_guide.cpp
  src/app/app_identity.cpp
)
target_link_libraries(gl_app PUBLIC gl_scenery_map gl_tile_editor gl_view3d_module gl_merge_window gl_geo_module
                              gl_rules_window gl_ui Qt6::Widgets)
groundloom_widget_library(gl_app)
target_compile_definitions(gl_app PRIVATE GROUNDLOOM_VERSION="${PROJECT_VERSION}")
# The window icon at each size of the icon theme (scripts/make-icons.sh
# makes the pictures from data/groundloom.svg).
set(GROUNDLOOM_ICON_SIZES 16 22 24 32 48 64 128 256)
set(icon_files "")
foreach(size ${GROUNDLOOM_ICON_SIZES})
  list(APPEND icon_files data/icons/${size}x${size}.png)
endforeach()
qt_add_resources(gl_app app_icons PREFIX /icons BASE data/icons FILES ${icon_files})

# The editor's own command line (groundloom [MAP], --help, --version).
add_library(gl_startup STATIC src/app/startup.cpp)
target_include_directories(gl_startup PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(gl_startup PRIVATE GROUNDLOOM_VERSION="${PROJECT_VERSION}")
target_link_libraries(gl_startup PUBLIC gl_map_window)
groundloom_widget_library(gl_startup)

add_executable(groundloom src/app/main.cpp)
target_link_libraries(groundloom PRIVATE gl_app gl_startup gl_l10n)
# Its 3D view's and geodata's modules are built with it.
add_dependencies(groundloom groundloom_view3d groundloom_geo)

groundloom_add_test(test_app
  SOURCES tests/app/scenery_window_test.cpp tests/app/scenery_open_test.cpp tests/app/about_box_test.cpp tests/app/startup_test.cpp
    tests/app/app_identity_test.cpp
    tests/app/scenery_view_links_test.cpp
    tests/app/conflicts_view_test.cpp
    tests/app/scenery_docks_test.cpp
    tests/app/new_scenery_test.cpp
    tests/app/layout_memory_test.cpp
    tests/app/theme_access_test.cpp
    tests/app/rules_docks_test.cpp
    tests/app/geo_actions_test.cpp
    tests/geo/built_in_module.cpp
  LIBS gl_app gl_startup gl_cli gl_view3d_scene groundloom_geo_built_in)
if(TARGET test_app)
  # The startup test also runs the editor itself.
  add_dependencies(test_app groundloom)
  # The georeference's side files are read back by gdalinfo where gdal-bin is installed.
  find_program(GDALINFO_PROGRAM gdalinfo)
  target_compile_definitions(test_app PRIVATE GROUNDLOOM_SOURCE_DIR="${PROJECT_SOURCE_DIR}" GROUNDLOOM_VERSION="${PROJECT_VERSION}"
                                              GROUNDLOOM_EDITOR="$<TARGET_FILE:groundloom>"
                                              GDALINFO_PROGRAM="${GDALINFO_PROGRAM}")
endif()

# The editor itself, on a display of the test's own (Xvfb), driven with
# xdotool: killed while it is being used, and what its start maps; and what
# its geodata maps, in this program (which has no module built in).
groundloom_add_test(test_editor_process
  SOURCES tests/app/editor_kill_test.cpp tests/app/editor_start_test.cpp tests/app/geo_first_use_test.cpp
          tests/support/private_display.cpp
  LIBS gl_app gl_scenery_map gl_recovery gl_map_file)
if(TARGET test_editor_process)
  add_dependencies(test_editor_process groundloom)
  target_compile_definitions(test_editor_process PRIVATE GROUNDLOOM_EDITOR="$<TARGET_FILE:groundloom>")
endif()

# The demo scenery generator, the command-line tool and the install rules.

# Demo scenery: computed files, written by groundloom-make-demo and committed
# in examples/demo.
add_library(gl_demo STATIC src/cli/demo_scenery.cpp)
target_include_directories(gl_demo PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gl_demo PUBLIC gl_map_file gl_tile_file)

add_executable(groundloom-make-demo src/cli/make_demo.cpp)
target_link_libraries(groundloom-make-demo PRIVATE gl_demo)

# The command-line tool: commands in gl_cli, a thin main.
add_library(gl_cli STATIC
  src/cli/cli_common.cpp
  src/cli/cli_render.cpp
  src/cli/cli_check.cpp
  src/cli/cli_app.cpp
)
target_include_directories(gl_cli PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(gl_cli PRIVATE GROUNDLOOM_VERSION="${PROJECT_VERSION}")
target_link_libraries(gl_cli PUBLIC gl_map gl_map_file gl_tile_draw gl_tile_file gl_base)

add_executable(groundloom-cli src/cli/cli_main.cpp)
target_link_libraries(groundloom-cli PRIVATE gl_cli)

# The editor's own command line (groundloom [MAP], --help, --version).
add_library(gl_startup STATIC src/cli/startup.cpp)
target_include_directories(gl_startup PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(gl_startup PRIVATE GROUNDLOOM_VERSION="${PROJECT_VERSION}")
target_link_libraries(gl_startup PUBLIC gl_map_window)
if(TARGET groundloom)
  target_link_libraries(groundloom PRIVATE gl_startup)
endif()

groundloom_add_test(test_cli
  SOURCES
    tests/cli/demo_scenery_test.cpp
    tests/cli/cli_check_test.cpp
    tests/cli/cli_render_test.cpp
    tests/cli/cli_window_match_test.cpp
    tests/cli/startup_test.cpp
    tests/cli/map_window_comforts_test.cpp
  LIBS gl_cli gl_demo gl_startup gl_map_window)
if(TARGET test_cli)
  target_compile_definitions(test_cli PRIVATE GROUNDLOOM_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()

# Installation: both programs, the desktop entry, the icon and the demo scenery.
include(GNUInstallDirs)
install(TARGETS groundloom-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET groundloom)
  install(TARGETS groundloom RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES data/groundloom.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/groundloom.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY examples/demo DESTINATION ${CMAKE_INSTALL_DATADIR}/groundloom)

if(GROUNDLOOM_BUILD_TESTS)
  # Installs into a scratch prefix and checks that every file arrives.
  add_test(NAME cli_install
    COMMAND ${CMAKE_COMMAND}
      -DBUILD_DIR=${PROJECT_BINARY_DIR}
      -DPREFIX=${PROJECT_BINARY_DIR}/install-check
      -DBINDIR=${CMAKE_INSTALL_BINDIR}
      -DDATADIR=${CMAKE_INSTALL_DATADIR}
      -P ${PROJECT_SOURCE_DIR}/tests/cli/install_check.cmake)
endif()

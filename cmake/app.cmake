# The application: the start-up scenery map window with its View and Help
# menus, the about box, and the executable.
add_library(gl_app STATIC
  src/app/scenery_window.cpp
  src/app/about_box.cpp
)
target_link_libraries(gl_app PUBLIC gl_map_window gl_tile_editor gl_base Qt6::Widgets)

add_executable(groundloom src/app/main.cpp)
target_link_libraries(groundloom PRIVATE gl_app)

groundloom_add_test(test_app
  SOURCES tests/app/scenery_window_test.cpp tests/app/about_box_test.cpp
  LIBS gl_app)

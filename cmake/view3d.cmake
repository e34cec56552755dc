# The 3D view: the scene model and the camera (no GL, no widgets), the
# OpenGL renderer with its windowless context, and the widgets.
find_package(OpenGL REQUIRED COMPONENTS EGL)
find_package(Qt6 REQUIRED COMPONENTS OpenGLWidgets)

# Test programs that draw with OpenGL check no leaks in sanitizer builds
# (tests/view3d/gl_leak_check.cpp says why).
set(GROUNDLOOM_GL_LEAK_CHECK "")
if(GROUNDLOOM_SANITIZE)
  set(GROUNDLOOM_GL_LEAK_CHECK ${PROJECT_SOURCE_DIR}/tests/view3d/gl_leak_check.cpp)
endif()

add_library(gl_view3d_scene STATIC
  src/view3d/scene/tile_shapes.cpp
  src/view3d/scene/tile_mesh.cpp
  src/view3d/scene/tile_top.cpp
  src/view3d/scene/scene_model.cpp
  src/view3d/scene/scenery_files.cpp
  src/view3d/scene/scenery_scene.cpp
  src/view3d/scene/scene_focus.cpp
  src/view3d/camera/camera.cpp
  src/view3d/camera/camera_controller.cpp
)
target_include_directories(gl_view3d_scene PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gl_view3d_scene PUBLIC gl_document gl_map_view gl_map_palette gl_tile_draw gl_tile_file gl_tile_palette gl_texture Qt6::Gui)

add_library(gl_view3d_render STATIC
  src/view3d/render/gl_api.cpp
  src/view3d/render/scene_renderer.cpp
  src/view3d/render/scene_renderer_pictures.cpp
  src/view3d/render/scene_renderer_shadows.cpp
  src/view3d/render/mip_levels.cpp
  src/view3d/render/offscreen_gl.cpp
  src/view3d/render/scene_picture.cpp
  src/view3d/render/first_view.cpp
  src/view3d/render/multisample_buffer.cpp
  src/view3d/render/shadow_map.cpp
  src/view3d/render/picture_atlas.cpp
)
target_link_libraries(gl_view3d_render PUBLIC gl_view3d_scene Qt6::Gui PRIVATE OpenGL::EGL)

groundloom_add_test(test_view3d
  SOURCES
    tests/view3d/tile_shapes_test.cpp
    tests/view3d/scene_model_test.cpp
    tests/view3d/scenery_scene_test.cpp
    tests/view3d/camera_test.cpp
    tests/view3d/scene_focus_test.cpp
  LIBS gl_view3d_scene)

# Pictures drawn without a window (EGL's surfaceless platform where Qt's
# platform has no OpenGL).
groundloom_add_test(test_view3d_render
  SOURCES tests/view3d/scene_picture_test.cpp tests/cli/cli_render3d_test.cpp ${GROUNDLOOM_GL_LEAK_CHECK}
  LIBS gl_view3d_render gl_cli)
if(TARGET test_view3d_render)
  target_compile_definitions(test_view3d_render PRIVATE GROUNDLOOM_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()

# The editor's side of the 3D view, which links no OpenGL: the interfaces
# of the 3D view's module and its loading (src/view3d/module), and the 3D
# View dock of the scenery window, whose contents the module makes. The editor starts without the OpenGL libraries: they come with the
# module when a 3D view is first opened.
add_library(gl_view3d_module STATIC
  src/view3d/module/view3d_loader.cpp
  src/view3d/module/view3d_dock.cpp
)
target_include_directories(gl_view3d_module PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gl_view3d_module PUBLIC gl_map_window gl_tile_editor gl_ui Qt6::Widgets)
groundloom_widget_library(gl_view3d_module)

# The module's code: the 3D view itself, its windows and whether OpenGL can
# be had.
add_library(gl_view3d_widgets STATIC
  src/view3d/window/gl_support.cpp
  src/view3d/window/scene_view.cpp
  src/view3d/window/view3d_settings.cpp
  src/view3d/window/view3d_window.cpp
  src/view3d/window/lone_tile_view.cpp
)
target_link_libraries(gl_view3d_widgets PUBLIC gl_view3d_render gl_view3d_module gl_ui Qt6::OpenGLWidgets Qt6::Widgets)
groundloom_widget_library(gl_view3d_widgets)

# The module, groundloom-view3d.so (cmake/modules.cmake), and
# groundloom_view3d_built_in for the test programs.
groundloom_add_module(groundloom_view3d FILE groundloom-view3d.so PLUGIN src/view3d/window/view3d_plugin.cpp
                      JSON src/view3d/window/view3d_module.json.in LIBS gl_view3d_widgets
                      DEFINE GROUNDLOOM_INSTALLED_VIEW3D_MODULE LOADERS gl_view3d_module)

# The windows with their OpenGL views: these need a display (xvfb-run).
groundloom_add_test(test_view3d_window
  SOURCES tests/view3d/view3d_window_test.cpp tests/view3d/built_in_module.cpp ${GROUNDLOOM_GL_LEAK_CHECK}
  LIBS gl_app groundloom_view3d_built_in gl_test_l10n
  PLATFORM xcb)

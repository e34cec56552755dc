# The widgets every window shares: the drawing surface's widget, the file
# dialogs and questions, window placement, the warning bar, mnemonics and
# elided status texts.
add_library(gl_ui STATIC
  src/ui/surface_widget.cpp
  src/ui/dialogs.cpp
  src/ui/window_placement.cpp
  src/ui/warning_bar.cpp
  src/ui/mnemonics.cpp
  src/ui/status_texts.cpp
  src/ui/own_keys.cpp
  src/ui/workspace_dock.cpp
)
target_link_libraries(gl_ui PUBLIC gl_common Qt6::Widgets)
groundloom_widget_library(gl_ui)

groundloom_add_test(test_ui
  SOURCES tests/ui/surface_widget_test.cpp tests/ui/window_placement_test.cpp tests/ui/dialogs_test.cpp
  LIBS gl_ui)

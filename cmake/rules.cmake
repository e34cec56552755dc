# Materials and rules: the rules file, the rule engine and its live
# application, the mark layer and its file, painting with a material,
# suggested materials. Widget-free; the command line and the scenery's
# documents share it.
add_library(gl_rules STATIC
  src/rules/rule_set.cpp
  src/rules/rules_file.cpp
  src/rules/rule_engine.cpp
  src/rules/rule_apply.cpp
  src/rules/live_rules.cpp
  src/rules/marks_file.cpp
  src/rules/material_painter.cpp
  src/rules/material_suggestions.cpp
  src/rules/scenery_rules.cpp
  src/rules/rules_lines.cpp
  src/rules/rules_document.cpp
)
target_include_directories(gl_rules PUBLIC ${PROJECT_SOURCE_DIR}/src)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)
target_link_libraries(gl_rules PUBLIC gl_map_tools gl_terrain gl_tile_palette gl_texture Qt6::Core Qt6::Gui
                      PRIVATE ZLIB::ZLIB Threads::Threads)

groundloom_add_test(test_rules
  SOURCES
    tests/rules/rules_file_test.cpp
    tests/rules/rule_engine_test.cpp
    tests/rules/rule_apply_test.cpp
    tests/rules/marks_file_test.cpp
    tests/rules/material_painter_test.cpp
    tests/rules/rules_document_test.cpp
  LIBS gl_rules ZLIB::ZLIB)
if(TARGET test_rules)
  target_compile_definitions(test_rules PRIVATE GROUNDLOOM_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()

# A scenery's documents with its rules at work on them: the rules applied
# live to strokes, the author's cells marked, the material and zone the
# tools paint with, the problems View > Problems lists. Widget-free.
add_library(gl_rules_scenery STATIC
  src/rules/scenery/live_scenery.cpp
  src/rules/scenery/zone_ink.cpp
  src/rules/scenery/scenery_problems.cpp
)
target_include_directories(gl_rules_scenery PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gl_rules_scenery PUBLIC gl_document gl_rules Qt6::Core Qt6::Gui)

groundloom_add_test(test_rules_scenery
  SOURCES tests/rules/live_scenery_test.cpp
  LIBS gl_rules_scenery)

# The rules' docks: thin views of a scenery's rules at work, joined to its
# map windows by RulesDocks.
add_library(gl_rules_window STATIC
  src/rules/window/rules_docks.cpp
  src/rules/window/materials_dock.cpp
  src/rules/window/rules_dock.cpp
  src/rules/window/problems_dock.cpp
  src/rules/window/block_editor.cpp
  src/rules/window/cell_overlay.cpp
)
target_link_libraries(gl_rules_window PUBLIC gl_rules_scenery gl_map_window gl_ui Qt6::Widgets)
groundloom_widget_library(gl_rules_window)

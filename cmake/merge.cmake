# Sceneries in version control, without widgets: the three-way cell merge,
# diffs and merges of map and tile files, the conflict list beside a merged
# file and the review of its conflicts.
add_library(gl_merge STATIC
  src/merge/cell_spans.cpp
  src/merge/cell_merge.cpp
)
target_include_directories(gl_merge PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gl_merge PUBLIC gl_map_model Qt6::Core Qt6::Gui)

groundloom_add_test(test_merge
  SOURCES tests/merge/cell_merge_test.cpp
  LIBS gl_merge)

# Sceneries in version control, without widgets: the three-way cell merge,
# diffs and merges of map and tile files, the conflict list beside a merged
# file and the review of its conflicts.
add_library(gl_merge STATIC
  src/merge/cell_spans.cpp
  src/merge/cell_merge.cpp
  src/merge/map_merge.cpp
  src/merge/tile_match.cpp
  src/merge/tile_merge.cpp
  src/merge/scenery_file.cpp
  src/merge/file_merge.cpp
  src/merge/conflict_sidecar.cpp
  src/merge/map_layout.cpp
  src/merge/cell_regions.cpp
  src/merge/map_diff.cpp
  src/merge/tile_diff.cpp
  src/merge/diff_picture.cpp
  src/merge/text_form.cpp
  src/merge/conflict_review.cpp
)
target_include_directories(gl_merge PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gl_merge PUBLIC gl_map_file gl_map_model gl_tile_file Qt6::Core Qt6::Gui)

groundloom_add_test(test_merge
  SOURCES tests/merge/cell_merge_test.cpp tests/merge/map_merge_test.cpp tests/merge/tile_merge_test.cpp
          tests/merge/conflict_sidecar_test.cpp tests/merge/diff_test.cpp
          tests/merge/conflict_review_test.cpp
  LIBS gl_merge gl_test_support)

# The review's dock, a thin view of ConflictReview (the map window shows it
# for a map with a conflict list).
add_library(gl_merge_window STATIC src/merge/window/conflicts_dock.cpp)
target_link_libraries(gl_merge_window PUBLIC gl_merge gl_ui Qt6::Widgets)
groundloom_widget_library(gl_merge_window)

groundloom_add_test(test_merge_window
  SOURCES tests/merge/window/conflicts_dock_test.cpp
  LIBS gl_merge_window)

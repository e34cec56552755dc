# Unsaved work kept on disk as it is made, so that it can come back after
# the program died, and the lock that lets one window edit a file at a time.
# Its check sums are igzip's CRC-32 (the same as zlib's, many times faster
# over a record's few bytes); picture.cmake finds the library.
add_library(gl_recovery STATIC
  src/recovery/recovery_file.cpp
  src/recovery/recovery_store.cpp
  src/recovery/recovery_recorder.cpp
  src/recovery/map_replay.cpp
  src/recovery/recovery_offer.cpp
)
target_link_libraries(gl_recovery PUBLIC gl_map_file gl_tile_file gl_map_model gl_common PkgConfig::ISAL)

groundloom_add_test(test_recovery
  SOURCES tests/recovery/recovery_file_test.cpp tests/recovery/recovery_store_test.cpp
          tests/recovery/crafted_recovery_test.cpp tests/recovery/recovery_disk_test.cpp
  LIBS gl_recovery)

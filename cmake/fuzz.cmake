# Fuzz targets for the file readers and the decoder of pasted cells (built
# with -DGROUNDLOOM_FUZZ=ON).
#
# With clang each target is a libFuzzer binary, and the libraries it links
# are instrumented for coverage; scripts/fuzz.sh builds and runs one. With
# another compiler the same targets get a small main that runs the files
# named on the command line once each, the way a libFuzzer binary does, so
# the sanitizer build of the test suite still replays the saved inputs.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # Applies to every target of the project, so the readers are instrumented.
  string(APPEND CMAKE_CXX_FLAGS " -fsanitize=fuzzer-no-link")
  set(GROUNDLOOM_LIBFUZZER ON)
else()
  set(GROUNDLOOM_LIBFUZZER OFF)
endif()

# groundloom_add_fuzz_target(NAME MAX_LEN N SOURCES... LIBS...): MAX_LEN is
# the largest input libFuzzer makes for it; scripts/fuzz.sh reads the
# targets and their MAX_LEN from the calls below, one call a line.
function(groundloom_add_fuzz_target name)
  cmake_parse_arguments(F "" "MAX_LEN" "SOURCES;LIBS" ${ARGN})
  if(GROUNDLOOM_LIBFUZZER)
    add_executable(${name} ${F_SOURCES})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${name} ${F_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/run_inputs.cpp)
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
  target_link_libraries(${name} PRIVATE ${F_LIBS} Qt6::Gui)
  if(GROUNDLOOM_BUILD_TESTS)
    # Every saved crasher and every corpus input goes through the target.
    add_test(NAME ${name}_regressions
      COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/fuzz_regressions.sh $<TARGET_FILE:${name}>
              ${PROJECT_SOURCE_DIR}/fuzz/regressions/${name} ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
    set_tests_properties(${name}_regressions PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()

groundloom_add_fuzz_target(map_reader_fuzz MAX_LEN 6000 SOURCES fuzz/map_reader_fuzz.cpp LIBS gl_map_file)
groundloom_add_fuzz_target(tile_reader_fuzz MAX_LEN 4096 SOURCES fuzz/tile_reader_fuzz.cpp LIBS gl_tile_draw gl_tile_file)
groundloom_add_fuzz_target(cell_block_fuzz MAX_LEN 4200 SOURCES fuzz/cell_block_fuzz.cpp LIBS gl_map_model)
groundloom_add_fuzz_target(recovery_reader_fuzz MAX_LEN 8192 SOURCES fuzz/recovery_reader_fuzz.cpp LIBS gl_recovery)
groundloom_add_fuzz_target(rules_file_fuzz MAX_LEN 4096 SOURCES fuzz/rules_file_fuzz.cpp LIBS gl_rules)
groundloom_add_fuzz_target(marks_file_fuzz MAX_LEN 4096 SOURCES fuzz/marks_file_fuzz.cpp LIBS gl_rules)
groundloom_add_fuzz_target(conflict_list_fuzz MAX_LEN 4096 SOURCES fuzz/conflict_list_fuzz.cpp LIBS gl_merge)
groundloom_add_fuzz_target(file_merge_fuzz MAX_LEN 8192 SOURCES fuzz/file_merge_fuzz.cpp LIBS gl_merge)
groundloom_add_fuzz_target(import_mapping_fuzz MAX_LEN 4096 SOURCES fuzz/import_mapping_fuzz.cpp LIBS gl_geo)
groundloom_add_fuzz_target(import_record_fuzz MAX_LEN 8192 SOURCES fuzz/import_record_fuzz.cpp LIBS gl_geo)

# Writes the seed corpora (fuzz/corpus/<target>/seed_*); run by hand.
add_executable(fuzz_make_seeds fuzz/make_seeds.cpp)
target_link_libraries(fuzz_make_seeds PRIVATE gl_tile_file gl_map_model gl_recovery gl_merge gl_rules)
if(GROUNDLOOM_LIBFUZZER)
  # Coverage instrumentation needs the fuzzer's runtime; this tool has no fuzzer.
  target_link_options(fuzz_make_seeds PRIVATE -fsanitize=fuzzer-no-link)
endif()

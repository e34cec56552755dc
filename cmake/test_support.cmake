# Code that only tests, benchmarks, fuzz seeds and the demo maker need: a
# writer of palette BMP files of every kind, the maps refuse included, and
# the peak memory of a program run to its end.
add_library(gl_test_support STATIC tests/support/bmp_writer.cpp tests/support/folder_copy.cpp tests/support/process_peak.cpp)
target_include_directories(gl_test_support PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(gl_test_support PUBLIC Qt6::Gui)

# The pseudo-translation check of windows: a translator that marks every
# text and the walk of a window that names each text left unmarked.
add_library(gl_test_l10n STATIC tests/support/pseudo_translation.cpp)
target_include_directories(gl_test_l10n PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(gl_test_l10n PUBLIC Qt6::Widgets)
groundloom_widget_library(gl_test_l10n)

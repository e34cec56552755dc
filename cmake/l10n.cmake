# Translations: each translations/groundloom_<language>.ts, compiled into a
# .qm by lrelease with the build, into translations/ of the build tree
# (where the programs find them when run from there) and installed into
# share/groundloom/translations. translations/groundloom_en.ts holds only
# the English plural forms of the texts that count ("%Ln cells"): it is
# compiled into gl_l10n itself, beneath every other catalogue.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

add_library(gl_l10n STATIC src/l10n/translations.cpp)
target_include_directories(gl_l10n PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gl_l10n PUBLIC gl_common)
include(GNUInstallDirs)
file(RELATIVE_PATH translations_from_bindir ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/groundloom/translations)
target_compile_definitions(gl_l10n PRIVATE GROUNDLOOM_INSTALLED_TRANSLATIONS="${translations_from_bindir}")

file(GLOB GROUNDLOOM_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/groundloom_*.ts)
set(english_plurals_ts ${PROJECT_SOURCE_DIR}/translations/groundloom_en.ts)
list(REMOVE_ITEM GROUNDLOOM_TS_FILES ${english_plurals_ts})
set_source_files_properties(${english_plurals_ts} PROPERTIES OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/english_plurals)
qt_add_lrelease(gl_l10n TS_FILES ${english_plurals_ts} QM_FILES_OUTPUT_VARIABLE english_plurals_qm)
qt_add_resources(gl_l10n english_plurals PREFIX /translations BASE ${CMAKE_CURRENT_BINARY_DIR}/english_plurals
                 FILES ${english_plurals_qm})
set_source_files_properties(${GROUNDLOOM_TS_FILES} PROPERTIES OUTPUT_LOCATION ${PROJECT_BINARY_DIR}/translations)
add_custom_target(translations ALL)
qt_add_lrelease(translations TS_FILES ${GROUNDLOOM_TS_FILES} QM_FILES_OUTPUT_VARIABLE GROUNDLOOM_QM_FILES)
install(FILES ${GROUNDLOOM_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/groundloom/translations)

# lupdate reads every source of the programs (the update_translations
# target, which Qt makes); into the English catalogue it takes only the
# texts with plural forms.
file(GLOB_RECURSE translated_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
qt_add_lupdate(gl_l10n TS_FILES ${GROUNDLOOM_TS_FILES} SOURCES ${translated_sources}
               OPTIONS -no-obsolete -locations none)
qt_add_lupdate(english_plurals TS_FILES ${english_plurals_ts} SOURCES ${translated_sources}
               INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src OPTIONS -no-obsolete -locations none -pluralonly)

if(GROUNDLOOM_BUILD_TESTS)
  set(fixture ${PROJECT_SOURCE_DIR}/tests/l10n/groundloom_de.ts)
  set_source_files_properties(${fixture} PROPERTIES OUTPUT_LOCATION ${PROJECT_BINARY_DIR}/l10n-test)
  add_custom_target(l10n_fixture)
  qt_add_lrelease(l10n_fixture TS_FILES ${fixture} QM_FILES_OUTPUT_VARIABLE fixture_qm)
  groundloom_add_test(test_l10n
    SOURCES tests/l10n/translations_test.cpp tests/l10n/catalogue_test.cpp tests/l10n/cli_language_test.cpp
            tests/l10n/pseudo_translation_test.cpp tests/l10n/window_texts_test.cpp
    LIBS gl_l10n gl_app gl_geo_window gl_test_l10n)
  if(TARGET test_l10n)
    # The language test runs the tool itself, which finds the catalogues
    # the build compiled beside it.
    add_dependencies(test_l10n l10n_fixture translations groundloom-cli)
    target_compile_definitions(test_l10n PRIVATE GROUNDLOOM_L10N_FIXTURE="${PROJECT_BINARY_DIR}/l10n-test"
                                                 GROUNDLOOM_BUILD_DIR="${PROJECT_BINARY_DIR}"
                                                 GROUNDLOOM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                                 GROUNDLOOM_CLI="$<TARGET_FILE:groundloom-cli>")
  endif()
endif()

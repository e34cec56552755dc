# What `cmake --install` puts where, and what is made at build time to go
# with the programs: manual pages from their --help, the user guide as HTML,
# the bash completion of groundloom-cli, the desktop files. The Debian
# package (debian/, scripts/package.sh) installs the same tree.
include(GNUInstallDirs)
set(GROUNDLOOM_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/groundloom)
set(GROUNDLOOM_COMPLETIONDIR ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
set(GROUNDLOOM_DEMODIR ${CMAKE_INSTALL_DATADIR}/groundloom/demo)

install(TARGETS groundloom-cli groundloom RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Desktop integration: the menu entry, the icon at each size of the theme
# (the PNGs made by scripts/make-icons.sh from the SVG), the file types of a
# scenery for the shared MIME database, and the AppStream metainfo, whose
# releases the build takes from NEWS.md.
install(FILES data/org.groundloom.Groundloom.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/groundloom.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${GROUNDLOOM_ICON_SIZES})
  install(FILES data/icons/${size}x${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME groundloom.png)
endforeach()
install(FILES data/groundloom-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME groundloom.xml)
find_program(GROUNDLOOM_PERL perl REQUIRED)
set(GROUNDLOOM_METAINFO ${PROJECT_BINARY_DIR}/data/org.groundloom.Groundloom.metainfo.xml)
add_custom_command(
  OUTPUT ${GROUNDLOOM_METAINFO}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/data
  COMMAND ${GROUNDLOOM_PERL} ${PROJECT_SOURCE_DIR}/tools/metainfo/news_releases.pl ${PROJECT_SOURCE_DIR}/NEWS.md
          ${PROJECT_SOURCE_DIR}/data/org.groundloom.Groundloom.metainfo.xml.in ${GROUNDLOOM_METAINFO}
  DEPENDS NEWS.md data/org.groundloom.Groundloom.metainfo.xml.in tools/metainfo/news_releases.pl
  COMMENT "Writing the AppStream metainfo with the releases of NEWS.md"
  VERBATIM)
add_custom_target(metainfo ALL DEPENDS ${GROUNDLOOM_METAINFO})
install(FILES ${GROUNDLOOM_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY examples/demo DESTINATION ${CMAKE_INSTALL_DATADIR}/groundloom)
install(FILES data/completion/groundloom-cli DESTINATION ${GROUNDLOOM_COMPLETIONDIR})

# Manual pages: help2man reads each program's --help and --version; the
# written parts (name, files, examples) come from data/man/, and
# groundloom-cli's page gets a section per command from the command's own
# --help. Made with the programs (the default target), gzipped as Debian
# keeps them.
find_program(GROUNDLOOM_HELP2MAN help2man)
find_program(GROUNDLOOM_GZIP gzip)
set(man_dir ${PROJECT_BINARY_DIR}/man)
if(GROUNDLOOM_HELP2MAN AND GROUNDLOOM_PERL AND GROUNDLOOM_GZIP)
  set(GUIDE_PATH ${CMAKE_INSTALL_FULL_DATADIR}/doc/groundloom/guide.html)
  set(DEMO_PATH ${CMAKE_INSTALL_FULL_DATADIR}/groundloom/demo)
  configure_file(data/man/groundloom.h2m.in ${man_dir}/groundloom.h2m @ONLY)
  configure_file(data/man/groundloom-cli.h2m.in ${man_dir}/groundloom-cli.h2m @ONLY)
  # The programs print their help without a display, and in English
  # whatever the builder's locale (the pages are English).
  set(run_help ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LANGUAGE=C)
  add_custom_command(
    OUTPUT ${man_dir}/groundloom-cli.commands.h2m
    COMMAND ${run_help} ${GROUNDLOOM_PERL} ${PROJECT_SOURCE_DIR}/tools/man/command_sections.pl
            $<TARGET_FILE:groundloom-cli> ${man_dir}/groundloom-cli.commands.h2m
            render render3d "tile render" tiles check edit rules diff merge git-setup import
    DEPENDS groundloom-cli tools/man/command_sections.pl
    COMMENT "Collecting the commands' help of groundloom-cli"
    VERBATIM)
  foreach(program groundloom groundloom-cli)
    set(includes --include=${man_dir}/${program}.h2m)
    set(depends ${program} ${man_dir}/${program}.h2m)
    if(program STREQUAL "groundloom-cli")
      list(APPEND includes --include=${man_dir}/groundloom-cli.commands.h2m)
      list(APPEND depends ${man_dir}/groundloom-cli.commands.h2m)
    endif()
    add_custom_command(
      OUTPUT ${man_dir}/${program}.1 ${man_dir}/${program}.1.gz
      COMMAND ${run_help} ${GROUNDLOOM_HELP2MAN} --no-info --section=1 ${includes}
              --output=${man_dir}/${program}.1 $<TARGET_FILE:${program}>
      COMMAND ${GROUNDLOOM_GZIP} -9nkf ${man_dir}/${program}.1
      DEPENDS ${depends}
      COMMENT "Writing the manual page of ${program}"
      VERBATIM)
  endforeach()
  add_custom_target(man_pages ALL DEPENDS ${man_dir}/groundloom.1.gz ${man_dir}/groundloom-cli.1.gz)
  install(FILES ${man_dir}/groundloom.1.gz ${man_dir}/groundloom-cli.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  message(WARNING "help2man, perl or gzip not found: no manual pages (bash scripts/install-deps.sh installs them)")
endif()

# The user guide: docs/guide.md as a page of HTML beside its pictures, in
# doc/ of the build tree and in the installed documentation; Help > User
# Guide looks for it in both places, relative to the program.
find_program(GROUNDLOOM_CMARK cmark-gfm)
set(guide_dir ${PROJECT_BINARY_DIR}/doc)
if(GROUNDLOOM_CMARK)
  file(GLOB guide_images CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/images/*.png)
  add_custom_command(
    OUTPUT ${guide_dir}/guide.html
    COMMAND ${CMAKE_COMMAND} -DCMARK=${GROUNDLOOM_CMARK} -DSOURCE=${PROJECT_SOURCE_DIR}/docs/guide.md
            -DIMAGES=${PROJECT_SOURCE_DIR}/docs/images -DOUTPUT_DIR=${guide_dir}
            -P ${PROJECT_SOURCE_DIR}/cmake/guide_html.cmake
    DEPENDS docs/guide.md cmake/guide_html.cmake ${guide_images}
    COMMENT "Writing the user guide as HTML"
    VERBATIM)
  add_custom_target(user_guide ALL DEPENDS ${guide_dir}/guide.html)
  # The app's test finds the guide the build writes.
  if(TARGET test_app)
    add_dependencies(test_app user_guide)
  endif()
  install(FILES ${guide_dir}/guide.html DESTINATION ${GROUNDLOOM_DOCDIR})
  install(DIRECTORY ${guide_dir}/images DESTINATION ${GROUNDLOOM_DOCDIR})
else()
  message(WARNING "cmark-gfm not found: no user guide (bash scripts/install-deps.sh installs it)")
endif()
# Where the editor finds the guide, from the folder it runs from: installed,
# then in a build tree.
file(RELATIVE_PATH guide_from_bindir ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/doc/groundloom/guide.html)
target_compile_definitions(gl_app PRIVATE GROUNDLOOM_INSTALLED_GUIDE="${guide_from_bindir}"
                                          GROUNDLOOM_BUILD_TREE_GUIDE="doc/guide.html")

if(GROUNDLOOM_BUILD_TESTS)
  # Installs into a scratch prefix and checks that every file arrives.
  add_test(NAME cli_install
    COMMAND ${CMAKE_COMMAND}
      -DBUILD_DIR=${PROJECT_BINARY_DIR}
      -DPREFIX=${PROJECT_BINARY_DIR}/install-check
      -DBINDIR=${CMAKE_INSTALL_BINDIR}
      -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
      -DDATADIR=${CMAKE_INSTALL_DATADIR}
      -DMANDIR=${CMAKE_INSTALL_MANDIR}
      -DDOCDIR=${GROUNDLOOM_DOCDIR}
      -DCOMPLETIONDIR=${GROUNDLOOM_COMPLETIONDIR}
      -DVERSION=${PROJECT_VERSION}
      -DTOOL=$<TARGET_FILE:groundloom-cli>
      -P ${PROJECT_SOURCE_DIR}/tests/cli/install_check.cmake)
  # The completion offers what each word of a command line takes.
  add_test(NAME cli_completion
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/cli/completion_test.sh ${PROJECT_SOURCE_DIR}/data/completion/groundloom-cli
            $<TARGET_FILE:groundloom-cli>)
endif()

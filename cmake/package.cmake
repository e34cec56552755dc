# The Debian package: `cpack` in a build tree packs what `cmake --install`
# installs, under /usr. Its name and version are the project's; dpkg-shlibdeps
# works out the libraries the programs need, to which the X11 platform
# plugin is added (loaded at run time, so no program names it).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME groundloom)
set(CPACK_PACKAGE_VENDOR "Groundloom developers")
set(CPACK_PACKAGE_CONTACT "Groundloom developers <groundloom@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the maps and tile files of a flight-simulator scenery")
set(CPACK_PACKAGE_DESCRIPTION
  "Groundloom edits the files of a flight-simulator scenery: the object map and
the texture map (8-bit palette bitmaps, one pixel per terrain cell) and tile
definition files (the objects of one tile). It paints maps with brushes,
rectangles and fills, selects and pastes blocks of cells, and moves the
objects of a tile. groundloom-cli draws, checks and edits sceneries from the
command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The shell's completion, and xdg-open for Help > User Guide.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bash-completion, xdg-utils")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)

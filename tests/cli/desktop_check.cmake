# Checks the desktop integration of an installed tree: DATA is its share
# folder (PREFIX/share, or usr/share of an unpacked package).
#   - the menu entry passes desktop-file-validate and names the file types;
#   - the AppStream metainfo passes appstreamcli validate (offline) and has
#     a release;
#   - the MIME package, run through update-mime-database, tells the maps and
#     tile files by their names, in any case;
#   - the icon is there at every size of the theme.
# The tools that are not installed are passed over with a notice.
include("${CMAKE_CURRENT_LIST_DIR}/check_helpers.cmake")
set(desktop "${DATA}/applications/org.groundloom.Groundloom.desktop")
set(metainfo "${DATA}/metainfo/org.groundloom.Groundloom.metainfo.xml")
set(mime "${DATA}/mime/packages/groundloom.xml")
foreach(f "${desktop}" "${metainfo}" "${mime}" "${DATA}/icons/hicolor/scalable/apps/groundloom.svg")
  if(NOT EXISTS "${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
foreach(size 16 22 24 32 48 64 128 256)
  if(NOT EXISTS "${DATA}/icons/hicolor/${size}x${size}/apps/groundloom.png")
    message(FATAL_ERROR "no ${size}x${size} icon in ${DATA}/icons/hicolor")
  endif()
endforeach()

find_program(DESKTOP_VALIDATE desktop-file-validate)
if(DESKTOP_VALIDATE)
  must_pass("desktop-file-validate" "${DESKTOP_VALIDATE}" "${desktop}")
else()
  message(STATUS "desktop-file-validate not installed: the menu entry is not validated")
endif()
file(READ "${desktop}" entry)
expect_pieces("${entry}" "the menu entry" "Exec=groundloom %f" "Icon=groundloom" "Type=Application")
# (A piece holding ";" would be a list to CMake: this one is looked for alone.)
string(FIND "${entry}" "\nMimeType=application/x-groundloom-tile;image/x-groundloom-map;\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the menu entry does not name the types of tile files and maps:\n${entry}")
endif()

find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  must_pass("appstreamcli validate" "${APPSTREAMCLI}" validate --no-net "${metainfo}")
else()
  message(STATUS "appstreamcli not installed: the metainfo is not validated")
endif()
file(READ "${metainfo}" component)
if(NOT component MATCHES "<release version=\"[^\"]+\" date=\"[0-9-]+\">")
  message(FATAL_ERROR "the metainfo has no release:\n${component}")
endif()

find_program(UPDATE_MIME update-mime-database)
if(UPDATE_MIME)
  set(scratch "${CMAKE_CURRENT_BINARY_DIR}/desktop-check-mime")
  file(REMOVE_RECURSE "${scratch}")
  file(MAKE_DIRECTORY "${scratch}/packages")
  file(COPY "${mime}" DESTINATION "${scratch}/packages")
  must_pass("update-mime-database" "${UPDATE_MIME}" "${scratch}")
  file(READ "${scratch}/globs2" globs)
  expect_pieces("${globs}" "the MIME database" ":image/x-groundloom-map:obj.bmp\n"
                ":image/x-groundloom-map:texture.bmp\n" ":application/x-groundloom-tile:*.def\n")
  if(globs MATCHES "groundloom[^\n]*:cs")
    message(FATAL_ERROR "a name of the MIME package is matched in its case only:\n${globs}")
  endif()
  file(REMOVE_RECURSE "${scratch}")
else()
  message(STATUS "update-mime-database not installed: the MIME package is not read")
endif()

# Runs `cmake --install` into PREFIX and checks what arrives there.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(f
    "${BINDIR}/groundloom"
    "${BINDIR}/groundloom-cli"
    "${DATADIR}/applications/groundloom.desktop"
    "${DATADIR}/icons/hicolor/scalable/apps/groundloom.svg"
    "${DATADIR}/groundloom/demo/obj.bmp"
    "${DATADIR}/groundloom/demo/models/p011.def")
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(READ "${PREFIX}/${DATADIR}/applications/groundloom.desktop" desktop)
foreach(line "Exec=groundloom %f" "Icon=groundloom" "Type=Application")
  string(FIND "${desktop}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "groundloom.desktop lacks ${line}")
  endif()
endforeach()
# The installed tool runs and checks the installed demo scenery.
execute_process(COMMAND "${PREFIX}/${BINDIR}/groundloom-cli" check "${PREFIX}/${DATADIR}/groundloom/demo"
                RESULT_VARIABLE check_result OUTPUT_QUIET ERROR_QUIET)
if(NOT check_result EQUAL 0)
  message(FATAL_ERROR "installed groundloom-cli check of the demo scenery exited with ${check_result}")
endif()
file(REMOVE_RECURSE "${PREFIX}")

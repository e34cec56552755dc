# Checks a Debian package of Groundloom with dpkg-deb: its name, version and
# dependencies, and that every file a user needs is in it.
#   DEB: the package; or CONFIG (a build tree's CPackConfig.cmake) and OUT
#        (a scratch folder): the package is made there first.
#   EDITOR, TOOL: the built programs, whose --version is the package's.
if(CONFIG)
  file(REMOVE_RECURSE "${OUT}")
  execute_process(COMMAND cpack --config "${CONFIG}" -B "${OUT}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed (${result}):\n${log}")
  endif()
  file(GLOB DEB "${OUT}/*.deb")
endif()
list(LENGTH DEB count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package, found: ${DEB}")
endif()

execute_process(COMMAND dpkg-deb --info "${DEB}" OUTPUT_VARIABLE info RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg-deb --info ${DEB} failed: ${result}")
endif()
string(REGEX MATCH "\n Version: ([^\n]*)" _ "${info}")
set(version "${CMAKE_MATCH_1}")

# One version everywhere: the package's, its file's name, each program's.
get_filename_component(name "${DEB}" NAME)
if(NOT name STREQUAL "groundloom_${version}_amd64.deb")
  message(FATAL_ERROR "the package of version ${version} is named ${name}")
endif()
foreach(program "${EDITOR}" "${TOOL}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen "${program}" --version
                  OUTPUT_VARIABLE said OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  get_filename_component(program_name "${program}" NAME)
  if(NOT said STREQUAL "${program_name} ${version}")
    message(FATAL_ERROR "${program_name} --version says '${said}', the package is ${version}")
  endif()
endforeach()

# The libraries come from the programs (dpkg-shlibdeps), the X11 plugin
# from the package's own list.
foreach(field "Package: groundloom" "Architecture: amd64" "Section: graphics")
  string(FIND "${info}" " ${field}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package's control lacks '${field}':\n${info}")
  endif()
endforeach()
string(REGEX MATCH "\n Depends: ([^\n]*)" _ "${info}")
set(depends "${CMAKE_MATCH_1}")
foreach(library libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6 libc6 qt6-qpa-plugins)
  string(FIND ", ${depends}," ", ${library} " with_version)
  string(FIND ", ${depends}," ", ${library}," without_version)
  if(with_version EQUAL -1 AND without_version EQUAL -1)
    message(FATAL_ERROR "the package does not depend on ${library}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --contents "${DEB}" OUTPUT_VARIABLE contents RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg-deb --contents ${DEB} failed: ${result}")
endif()
foreach(path
    usr/bin/groundloom
    usr/bin/groundloom-cli
    usr/share/applications/groundloom.desktop
    usr/share/icons/hicolor/scalable/apps/groundloom.svg
    usr/share/groundloom/demo/obj.bmp
    usr/share/groundloom/demo/texture.bmp
    usr/share/man/man1/groundloom.1.gz
    usr/share/man/man1/groundloom-cli.1.gz
    usr/share/bash-completion/completions/groundloom-cli
    usr/share/doc/groundloom/guide.html
    usr/share/doc/groundloom/images/)
  string(FIND "${contents}" " ./${path}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks /${path}")
  endif()
endforeach()
message(STATUS "${DEB}: groundloom ${version}, depends on ${depends}")

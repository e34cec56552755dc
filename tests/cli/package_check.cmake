# Checks the Debian packages that scripts/package.sh built in DIR, of
# VERSION for ARCH: lintian --pedantic finds no error and no warning; the
# package holds what a user needs, depends on the libraries its programs
# link, comes with its -dbgsym package, and its programs, its changelog and
# the project (PROJECT_VERSION, from CMakeLists.txt) give one version; the
# unpacked tree passes the desktop checks (tests/cli/desktop_check.cmake).
set(deb "${DIR}/groundloom_${VERSION}_${ARCH}.deb")
set(dbgsym "${DIR}/groundloom-dbgsym_${VERSION}_${ARCH}.deb")
set(changes "${DIR}/groundloom_${VERSION}_${ARCH}.changes")
foreach(f "${deb}" "${dbgsym}" "${changes}")
  if(NOT EXISTS "${f}")
    message(FATAL_ERROR "not built: ${f}")
  endif()
endforeach()
if(NOT VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "debian/changelog is at ${VERSION}, CMakeLists.txt at ${PROJECT_VERSION}: give both the same version")
endif()

# Informational tags are shown (the README says why any is left); an error
# or a warning fails.
execute_process(COMMAND lintian --pedantic --display-info --allow-root --fail-on error,warning "${changes}"
                RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lintian found errors or warnings (${result}):\n${said}")
endif()
if(said)
  message(STATUS "lintian:\n${said}")
endif()

execute_process(COMMAND dpkg-deb --field "${deb}" Depends OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE)
foreach(library libqt6core6 libqt6gui6 libqt6widgets6 libqt6openglwidgets6 libstdc++6 libc6 qt6-qpa-plugins)
  string(FIND ", ${depends}," ", ${library} " with_version)
  string(FIND ", ${depends}," ", ${library}," without_version)
  if(with_version EQUAL -1 AND without_version EQUAL -1)
    message(FATAL_ERROR "the package does not depend on ${library}: ${depends}")
  endif()
endforeach()

set(root "${DIR}/unpacked")
file(REMOVE_RECURSE "${root}")
execute_process(COMMAND dpkg-deb --extract "${deb}" "${root}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg-deb --extract ${deb} failed: ${result}")
endif()
foreach(path
    usr/bin/groundloom
    usr/bin/groundloom-cli
    usr/share/groundloom/demo/obj.bmp
    usr/share/groundloom/demo/texture.bmp
    usr/share/groundloom/translations/groundloom_de.qm
    usr/share/man/man1/groundloom.1.gz
    usr/share/man/man1/groundloom-cli.1.gz
    usr/share/bash-completion/completions/groundloom-cli
    usr/share/doc/groundloom/copyright
    usr/share/doc/groundloom/changelog.gz
    usr/share/doc/groundloom/guide.html
    usr/share/doc/groundloom/images
    usr/share/doc-base/groundloom.groundloom-guide)
  if(NOT EXISTS "${root}/${path}")
    message(FATAL_ERROR "the package lacks /${path}")
  endif()
endforeach()
# The 3D view's and the geodata's modules, in Groundloom's own folder
# among the libraries.
foreach(name groundloom-view3d.so groundloom-geo.so)
  file(GLOB module "${root}/usr/lib/*/groundloom/${name}")
  if(NOT module)
    message(FATAL_ERROR "the package lacks /usr/lib/<triplet>/groundloom/${name}")
  endif()
endforeach()
foreach(program groundloom groundloom-cli)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen "${root}/usr/bin/${program}" --version
                  OUTPUT_VARIABLE said OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT said STREQUAL "${program} ${VERSION}")
    message(FATAL_ERROR "the package's ${program} --version says '${said}', the package is ${VERSION}")
  endif()
endforeach()

set(DATA "${root}/usr/share")
include("${CMAKE_CURRENT_LIST_DIR}/desktop_check.cmake")
file(REMOVE_RECURSE "${root}")
message(STATUS "${deb}: groundloom ${VERSION}, depends on ${depends}")

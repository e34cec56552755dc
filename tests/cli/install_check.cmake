# Runs `cmake --install` into PREFIX and checks what arrives there.
include("${CMAKE_CURRENT_LIST_DIR}/check_helpers.cmake")
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(f
    "${BINDIR}/groundloom"
    "${BINDIR}/groundloom-cli"
    "${DATADIR}/groundloom/demo/obj.bmp"
    "${DATADIR}/groundloom/demo/models/p011.def"
    "${DATADIR}/groundloom/translations/groundloom_de.qm"
    "${MANDIR}/man1/groundloom.1.gz"
    "${MANDIR}/man1/groundloom-cli.1.gz"
    "${COMPLETIONDIR}/groundloom-cli"
    "${DOCDIR}/guide.html")
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
# The modules, where the installed programs look for them (the path from
# their folder, which each program holds): the 3D view's the editor's, the
# geodata's both programs'.
foreach(entry "groundloom-view3d.so:groundloom" "groundloom-geo.so:groundloom" "groundloom-geo.so:groundloom-cli")
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 program)
  set(module "${LIBDIR}/groundloom/${name}")
  if(NOT EXISTS "${PREFIX}/${module}")
    message(FATAL_ERROR "not installed: ${module}")
  endif()
  file(RELATIVE_PATH module_from_bindir "${PREFIX}/${BINDIR}" "${PREFIX}/${module}")
  string(REPLACE "." "\\." pattern "${name}")
  file(STRINGS "${PREFIX}/${BINDIR}/${program}" places REGEX "${pattern}$")
  list(FIND places "${module_from_bindir}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the installed ${program} does not look for its module at ${module_from_bindir}: ${places}")
  endif()
endforeach()
# The menu entry, icons, MIME types and metainfo.
set(DATA "${PREFIX}/${DATADIR}")
include("${CMAKE_CURRENT_LIST_DIR}/desktop_check.cmake")
# The installed tool runs and checks the installed demo scenery: every
# file of it reads, and its only problems are the road joins it ships with
# for the check to find (exit code 1).
execute_process(COMMAND "${PREFIX}/${BINDIR}/groundloom-cli" check "${PREFIX}/${DATADIR}/groundloom/demo"
                RESULT_VARIABLE check_result OUTPUT_VARIABLE check_output ERROR_QUIET)
string(FIND "${check_output}" "31 tile files, 7 swatches; 57 problems found" at)
if(NOT check_result EQUAL 1 OR at EQUAL -1)
  message(FATAL_ERROR "installed groundloom-cli check of the demo scenery exited with ${check_result}:\n${check_output}")
endif()

# The manual pages are whole: named, with the version, and the tool's page
# with a section for each command its help lists.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen "${TOOL}" --help
                OUTPUT_VARIABLE help ERROR_QUIET)
string(REGEX MATCH "\nCommands:\n(.*)\n\n" _ "${help}")
string(REGEX MATCHALL "\n  [a-z][a-z0-9-]*( render)?" commands "\n${CMAKE_MATCH_1}")
if(NOT commands)
  message(FATAL_ERROR "groundloom-cli --help lists no commands:\n${help}")
endif()
foreach(page groundloom groundloom-cli)
  execute_process(COMMAND gzip -dc "${PREFIX}/${MANDIR}/man1/${page}.1.gz"
                  OUTPUT_VARIABLE text RESULT_VARIABLE unzip_result)
  if(NOT unzip_result EQUAL 0)
    message(FATAL_ERROR "${page}.1.gz does not unpack: ${unzip_result}")
  endif()
  string(REPLACE "-" "\\-" roff_name "${page}")
  string(TOUPPER "${roff_name}" roff_title)
  set(expected ".TH ${roff_title} \"1\"" ".SH NAME\n${roff_name} \\- " ".SH SYNOPSIS" ".SH \"SEE ALSO\"" "${page} ${VERSION}")
  if(page STREQUAL "groundloom-cli")
    list(APPEND expected ".SH COMMANDS" "\\-\\-paste")
    foreach(command ${commands})
      string(STRIP "${command}" command)
      string(REPLACE "-" "\\-" command "${command}")
      list(APPEND expected ".SS \"${command}\"")
    endforeach()
  endif()
  expect_pieces("${text}" "the manual page ${page}.1" ${expected})
  # Each command's section tells each argument of its usage line (MAP,
  # FOLDER, FILE.def: the words in capitals that are neither in brackets
  # nor an option's value).
  if(page STREQUAL "groundloom-cli")
    foreach(command ${commands})
      string(STRIP "${command}" command)
      string(REPLACE "-" "\\-" command "${command}")
      string(FIND "${text}" ".SS \"${command}\"" from)
      string(SUBSTRING "${text}" ${from} -1 section)
      string(SUBSTRING "${section}" 4 -1 rest)
      string(REGEX REPLACE "\n\\.S[SH] .*" "" section "${rest}")
      string(REGEX MATCH "\n\\.B ([^\n]*)" _ "${section}")
      string(REPLACE "\\-" "-" usage "${CMAKE_MATCH_1}")
      string(REGEX REPLACE " \\|.*" "" usage "${usage}")
      set(before "")
      while(NOT usage STREQUAL before)
        set(before "${usage}")
        string(REGEX REPLACE "\\[[^][]*\\]" "" usage "${usage}")
      endwhile()
      string(REGEX REPLACE "-[-a-z0-9]+ [^ ]+" "" usage "${usage}")
      string(REGEX MATCHALL " [A-Z][A-Z.a-z]*" arguments "${usage}")
      foreach(argument ${arguments})
        string(STRIP "${argument}" argument)
        string(FIND "${section}" "\n.B ${argument}\n" at)
        if(at EQUAL -1)
          message(FATAL_ERROR "the manual page's ${command} does not tell its argument ${argument}:\n${section}")
        endif()
      endforeach()
    endforeach()
  endif()
endforeach()

# Every picture the guide shows is installed beside it.
file(READ "${PREFIX}/${DOCDIR}/guide.html" guide)
string(REGEX MATCHALL "src=\"[^\"]*\"" sources "${guide}")
if(NOT sources)
  message(FATAL_ERROR "the installed guide shows no pictures")
endif()
foreach(source ${sources})
  string(REGEX REPLACE "^src=\"(.*)\"$" "\\1" picture "${source}")
  if(NOT EXISTS "${PREFIX}/${DOCDIR}/${picture}")
    message(FATAL_ERROR "the guide shows ${picture}, which is not installed")
  endif()
endforeach()

# bash-completion, where installed, finds the completion by the prefix's
# data folder alone and registers it for groundloom-cli.
set(loader /usr/share/bash-completion/bash_completion)
if(EXISTS "${loader}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env "XDG_DATA_DIRS=${PREFIX}/${DATADIR}" "BASH_COMPLETION_USER_DIR=${PREFIX}/none"
            bash --norc --noprofile -c
            "source ${loader} && __load_completion groundloom-cli && complete -p groundloom-cli"
    RESULT_VARIABLE load_result OUTPUT_VARIABLE registered ERROR_QUIET)
  if(NOT load_result EQUAL 0 OR NOT registered MATCHES "_groundloom_cli")
    message(FATAL_ERROR "bash-completion does not load the installed completion of groundloom-cli (${load_result}): ${registered}")
  endif()
endif()
file(REMOVE_RECURSE "${PREFIX}")

# The layering check (cmake/layering.cmake) run on a small project of
# stand-in libraries (tests/cmake/layering): it passes the project as it
# is, and stops the configuration, saying what is wrong, when a model
# library links Widgets through another library or includes a window
# library's header. SOURCE is the source tree, WORK a scratch folder.
cmake_minimum_required(VERSION 3.22)
set(cases
  "clean|"
  "widgets_through_another_library|gl_model links Qt6::Widgets (gl_model -> gl_helper -> Qt6::Widgets)"
  "include_up_the_house|src/model/up.cpp (gl_model) includes window/window.h of gl_window, which gl_model does not link")
set(failures "")
foreach(entry ${cases})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 case)
  list(LENGTH parts n)
  set(expected "")
  if(n GREATER 1)
    list(GET parts 1 expected)
  endif()
  file(REMOVE_RECURSE ${WORK}/${case})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE}/tests/cmake/layering -B ${WORK}/${case} -DCASE=${case}
            -DGROUNDLOOM_SOURCE_DIR=${SOURCE}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  string(REGEX REPLACE "[ \t\r\n]+" " " errors "${errors}")
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      list(APPEND failures "${case}: the check refused a clean project: ${errors}")
    endif()
  elseif(result EQUAL 0)
    list(APPEND failures "${case}: the check let it pass")
  elseif(NOT errors MATCHES "The layering of the libraries is broken")
    list(APPEND failures "${case}: the configuration failed for another reason: ${errors}")
  else()
    string(FIND "${errors}" "${expected}" at)
    if(at LESS 0)
      list(APPEND failures "${case}: the message does not say \"${expected}\": ${errors}")
    endif()
  endif()
endforeach()
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()

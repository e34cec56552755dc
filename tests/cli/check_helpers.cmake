# What the install, desktop and package checks share.

# Fails naming WHAT and the first of the pieces that TEXT lacks.
function(expect_pieces text what)
  foreach(piece ${ARGN})
    string(FIND "${text}" "${piece}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${what} lacks ${piece}")
    endif()
  endforeach()
endfunction()

# Runs the command; fails with its output when it exits other than with 0.
function(must_pass what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${out}")
  endif()
endfunction()

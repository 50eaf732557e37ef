# A program run through the runner starts a Windows process that outlives it and inherits its
# output, as Wine's desktop process does when the program is the first to need a window. The
# runner must return when the program ends, with the program's output and exit status, while that
# process still runs; a runner that waits for the output to close instead hangs until the timeout.
# cmake -DRUNNER=<wine-run> -P CheckRunnerReturnsWhenItsProgramEnds.cmake

# Notepad is the process that lives on: no test starts it otherwise, and it runs until ended.
# taskkill answers 0 only when it found one to end.
function(end_notepad)
  execute_process(COMMAND "${RUNNER}" taskkill /f /im notepad.exe
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  set(notepad_status ${status} PARENT_SCOPE)
endfunction()

end_notepad()
execute_process(COMMAND "${RUNNER}" cmd /c "echo written& echo warned 1>&2& start /b notepad& exit 3"
  TIMEOUT 60 OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
end_notepad()

if(NOT result STREQUAL "3")
  message(FATAL_ERROR "the runner returned \"${result}\", not the program's status 3\n${out}\n${err}")
endif()
if(NOT out MATCHES "^written" OR NOT err MATCHES "^warned")
  message(FATAL_ERROR "the runner did not pass on the program's output:\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT notepad_status EQUAL 0)
  message(FATAL_ERROR "the program's process had ended with it: nothing was shown")
endif()

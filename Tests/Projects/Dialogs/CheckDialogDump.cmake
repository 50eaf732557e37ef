# Opens a filter's dialog with "pellucin-host run --dialog --dump-dialog --cancel" and checks what
# the dump shows: trackbar positions and control texts, as a person would read them.
# cmake -DRUNNER=<wine-run> -DHOST=<pellucin-host.exe> -DPLUGIN=<filter.8bf> -DINPUT=<picture>
#       -DOUTPUT=<unused result> -DPOSITIONS=<id>=<position>,... -DTEXTS=<id>=<text>,...
#       -P CheckDialogDump.cmake
execute_process(COMMAND "${RUNNER}" "${HOST}" run "${PLUGIN}" "${INPUT}" "${OUTPUT}" --dialog --dump-dialog --cancel
  OUTPUT_VARIABLE output ERROR_VARIABLE dump RESULT_VARIABLE result)
# Cancel answers -128, which the host reports with exit status 1.
if(NOT result EQUAL 1 OR NOT output MATCHES "result: -128")
  message(FATAL_ERROR "the cancelled dialog run gave exit status ${result}:\n${output}\n${dump}")
endif()

function(expect_in_dump pattern)
  if(NOT dump MATCHES "${pattern}")
    message(FATAL_ERROR "no line matching \"${pattern}\" in the dump:\n${dump}")
  endif()
endfunction()

string(REPLACE "," ";" positions "${POSITIONS}")
foreach(entry IN LISTS positions)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 id)
  list(GET pair 1 position)
  expect_in_dump("control ${id} msctls_trackbar32 [^\n]* position=${position} ")
endforeach()
string(REPLACE "," ";" texts "${TEXTS}")
foreach(entry IN LISTS texts)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 id)
  list(GET pair 1 text)
  string(REPLACE "." "\\." text "${text}")
  expect_in_dump("control ${id} [^\n]* text=\"${text}\"")
endforeach()

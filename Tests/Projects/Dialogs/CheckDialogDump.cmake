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

# Checks each "id=value" entry of a comma-separated list against the dump: a trackbar's position, or a
# control's text.
function(expect_entries entries kind)
  string(REPLACE "," ";" entries "${entries}")
  foreach(entry IN LISTS entries)
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 id)
    list(GET pair 1 value)
    if(kind STREQUAL "position")
      set(pattern "control ${id} msctls_trackbar32 [^\n]* position=${value} ")
    else()
      string(REPLACE "." "\\." value "${value}")
      set(pattern "control ${id} [^\n]* text=\"${value}\"")
    endif()
    if(NOT dump MATCHES "${pattern}")
      message(FATAL_ERROR "no line matching \"${pattern}\" in the dump:\n${dump}")
    endif()
  endforeach()
endfunction()

expect_entries("${POSITIONS}" position)
expect_entries("${TEXTS}" text)

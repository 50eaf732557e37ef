# Runs pellucin-host.exe on the probe plug-in as other tools do and checks what it prints and
# its exit status.
# cmake -DRUNNER=<wine-run> -DHOST=<pellucin-host.exe> -DFOLDER=<dir with HostProbe.8bf>
#       -DDATA=<dir with the input images> -P CheckHostCommandLine.cmake

# Runs the host with the given arguments; checks the exit status and that stdout and stderr
# contain the expected texts (lists of literal strings).
function(expect_host status)
  cmake_parse_arguments(ARG "" "" "ARGS;STDOUT;STDERR" ${ARGN})
  execute_process(COMMAND "${RUNNER}" "${HOST}" ${ARG_ARGS}
    WORKING_DIRECTORY "${FOLDER}" OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
  if(NOT result EQUAL status)
    message(FATAL_ERROR "pellucin-host ${ARG_ARGS}: exit ${result}, expected ${status}\n${out}\n${err}")
  endif()
  foreach(text IN LISTS ARG_STDOUT)
    string(FIND "${out}" "${text}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "pellucin-host ${ARG_ARGS}: \"${text}\" missing from standard output:\n${out}")
    endif()
  endforeach()
  foreach(text IN LISTS ARG_STDERR)
    string(FIND "${err}" "${text}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "pellucin-host ${ARG_ARGS}: \"${text}\" missing from standard error:\n${err}")
    endif()
  endforeach()
endfunction()

function(expect_no_output file)
  if(EXISTS "${FOLDER}/${file}")
    message(FATAL_ERROR "a failed run wrote ${file}")
  endif()
endfunction()

file(REMOVE "${FOLDER}/cli-out.png" "${FOLDER}/cli-cancelled.png" "${FOLDER}/cli-failed.png")
file(COPY "${DATA}/host-cli-input.png" "${DATA}/host-cli-input16.png" "${DATA}/host-cli-huge.png"
  "${DATA}/host-cli-mask.png" "${DATA}/host-cli-exif.bin" DESTINATION "${FOLDER}")
set(ENV{HOST_PROBE} "")
expect_host(0 ARGS info HostProbe.8bf STDOUT "name: HostProbe" "wx86: PluginMain")
expect_host(2 ARGS info missing.8bf STDERR "error: cannot load missing.8bf")
expect_host(0 ARGS about HostProbe.8bf
  STDOUT "result: 0" STDERR "message box [Probe]: About the probe" "browse url: http://probe.invalid/")
expect_host(0 ARGS run HostProbe.8bf host-cli-input.png cli-out.png --select host-cli-mask.png STDOUT "result: 0")
if(NOT EXISTS "${FOLDER}/cli-out.png")
  message(FATAL_ERROR "run wrote no output")
endif()
expect_host(1 ARGS run HostProbe.8bf host-cli-input.png cli-cancelled.png --dialog --set 11=400 --cancel
  STDOUT "result: -128")
expect_no_output(cli-cancelled.png)
expect_host(1 ARGS run HostProbe.8bf host-cli-input.png cli-cancelled.png --dialog --set 11=400 --choose 20=Beta
  --click 23 --dump-dialog --cancel
  STDOUT "result: -128"
  STDERR "control 11 msctls_trackbar32 visible enabled rect=" " position=400 text=\"\""
         "text=\"Beta\" entries=\"Alphabet\"|\"Alpha\"|\"Beta\""
         "dialog script: the dialog \"Probe\" has control 23 disabled" "focus 11")
expect_host(1 ARGS run HostProbe.8bf host-cli-input.png cli-out.png --abort-after 1 STDOUT "result: 1")
# Key presses reach the trackbar, which sends its own page moves (page 200) and the end of each.
set(ENV{HOST_PROBE} "log")
expect_host(1 ARGS run HostProbe.8bf host-cli-input.png cli-cancelled.png --dialog --key 11=PAGEDOWN*2 --key 11=HOME
  --cancel
  STDERR "message box [Probe received]: scroll 3 200|scroll 8 200|scroll 3 400|scroll 8 400|scroll 6 0|scroll 8 0\n")
set(ENV{HOST_PROBE} "message")
expect_host(0 ARGS run HostProbe.8bf host-cli-input.png cli-out.png
  STDOUT "result: 0" STDERR "message box [Probe]: Probe says\\nhello")
set(ENV{HOST_PROBE} "exif")
expect_host(0 ARGS run HostProbe.8bf host-cli-input.png cli-out.png --exif host-cli-exif.bin
  STDERR "message box [Probe]: exif 12 bytes, first 73")
expect_host(0 ARGS run HostProbe.8bf host-cli-input.png cli-out.png STDERR "message box [Probe]: exif none")
expect_host(0 ARGS run HostProbe.8bf host-cli-input.png cli-out.png --no-exif-property
  STDERR "message box [Probe]: exif error -30901")
set(ENV{HOST_PROBE} "")
expect_host(2 ARGS run HostProbe.8bf host-cli-input.png cli-out.png --cancel
  STDERR "error: " "drive the filter dialog and need --dialog")

# The strict host (the default) ends a run whose filter breaks the interface with an error line.
set(ENV{HOST_PROBE} "stale-read")
expect_host(2 ARGS run HostProbe.8bf host-cli-input.png cli-failed.png
  STDERR "error: the filter read the input buffer of rows 0..15, columns 0..31 after the host had released it")
expect_no_output(cli-failed.png)
set(ENV{HOST_PROBE} "skip-sample")
expect_host(2 ARGS run HostProbe.8bf host-cli-input16.png cli-failed.png
  STDERR "error: the filter left 1 output samples of the filter rectangle unwritten, the first at column 1, row 1, plane 0")
expect_no_output(cli-failed.png)
set(ENV{HOST_PROBE} "dense-rows")
expect_host(2 ARGS run HostProbe.8bf host-cli-input.png cli-failed.png
  STDERR "error: the filter wrote " "bytes between the output samples")
expect_no_output(cli-failed.png)
# Without the strict checks the same mistake goes unseen.
expect_host(0 ARGS run HostProbe.8bf host-cli-input.png cli-out.png --no-strict STDOUT "result: 0")
set(ENV{HOST_PROBE} "")

# An image beyond the process's memory is refused before its pixels are read; nothing is written.
expect_host(2 ARGS run HostProbe.8bf host-cli-huge.png cli-failed.png
  STDERR "error: not enough memory for a 32767 x 32767 image")
expect_no_output(cli-failed.png)

# A forced image mode that the plug-in takes but the document is not: refused, nothing is written.
expect_host(2 ARGS run HostProbe.8bf host-cli-input.png cli-failed.png --image-mode 10
  STDERR "error: the document of image mode 3 cannot be presented as image mode 10: the filter takes that mode")
expect_no_output(cli-failed.png)

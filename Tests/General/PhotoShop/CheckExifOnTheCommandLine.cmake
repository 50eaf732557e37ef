# Runs pellucin-host.exe with the EXIF probe on a camera photograph's EXIF block (--exif), and
# as a host without the EXIF property (--no-exif-property); checks the optics the probe reports.
# cmake -DRUNNER=<wine-run> -DHOST=<pellucin-host.exe> -DPLUGIN=<ExifProbe.8bf> -DINPUT=<image>
#       -DPHOTOGRAPH=<camera JPEG> -DFOLDER=<work folder> -P CheckExifOnTheCommandLine.cmake

# The probe writes no pixels, which the strict host would report as unwritten output: --no-strict.
# A run takes about a second; one that hangs is stopped within the test's time, so that the
# failure names the run and shows what it wrote until then.
function(expect_report)
  cmake_parse_arguments(ARG "" "REPORT" "ARGS" ${ARGN})
  execute_process(COMMAND "${RUNNER}" "${HOST}" run "${PLUGIN}" "${INPUT}" "${FOLDER}/exif-cli-out.png" --no-strict ${ARG_ARGS}
    TIMEOUT 30 OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "pellucin-host ${ARG_ARGS}: exit ${result}\n${out}\n${err}")
  endif()
  string(FIND "${err}" "message box [EXIF optics]: ${ARG_REPORT}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "pellucin-host ${ARG_ARGS}: no report \"${ARG_REPORT}\" in:\n${err}")
  endif()
endfunction()

# Figures as exiftool gives them for this photograph (FNumber 2.8, FocalPlaneXResolution
# 12515.55556 per inch), in single precision.
expect_report(ARGS --exif "${PHOTOGRAPH}"
  REPORT "f-number 2.79999995; pixel size 2.02947444e-06; make Canon; model Canon PowerShot SD600")
expect_report(ARGS --no-exif-property REPORT "no EXIF optics")
expect_report(REPORT "no EXIF optics")

# Takes a screenshot of the test filter's dialog under Xvfb with Wine's X11 driver and checks
# that it is a PNG of the dialog's client area.
# cmake -DSCREENSHOT=<scripts/screenshot> -DPLUGIN=<TestFilter.8bf> -DINPUT=<image> -DSHOT=<png>
#       -P CheckScreenshot.cmake
file(REMOVE "${SHOT}")
execute_process(COMMAND bash "${SCREENSHOT}" "${PLUGIN}" "${INPUT}" "${SHOT}" --click 5 --nudge 18=3
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "screenshot failed (${result}):\n${out}\n${err}")
endif()
file(READ "${SHOT}" header LIMIT 24 HEX)
# The PNG signature, then the IHDR chunk with the width and height (big-endian).
string(SUBSTRING "${header}" 0 16 signature)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${SHOT} is not a PNG file: ${header}")
endif()
string(SUBSTRING "${header}" 32 8 width_hex)
string(SUBSTRING "${header}" 40 8 height_hex)
math(EXPR width "0x${width_hex}")
math(EXPR height "0x${height_hex}")
# The test dialog is 330 x 214 dialog units: several hundred pixels each way.
if(width LESS 300 OR height LESS 200)
  message(FATAL_ERROR "${SHOT} is ${width} x ${height}: not the dialog")
endif()
message(STATUS "${SHOT}: ${width} x ${height}")

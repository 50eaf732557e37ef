# Runs "pellucin-host info" on the test filter and checks that every property of the
# generated property list is listed as generated.
# cmake -DRUNNER=<wine-run> -DHOST=<pellucin-host.exe> -DPLUGIN_FOLDER=<dir> -P CheckHostInfo.cmake
execute_process(COMMAND "${RUNNER}" "${HOST}" info TestFilter.8bf
  WORKING_DIRECTORY "${PLUGIN_FOLDER}"
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "pellucin-host info failed (${result}): ${errors}")
endif()
foreach(line
    "kind: 8BFM"
    "name: Inverter Test"
    "catg: Pellucin Filters"
    "vers: 4.0"
    "wx86: PluginMain"
    "mode: 50 00 00 00"
    "enbl: in (PSHOP_ImageMode, GrayScaleMode, RGBMode,Gray16Mode, RGB48Mode)"
    "fici: 01 01 01 00, 01 01 01 00, 01 01 01 00, 01 01 01 00, 01 01 01 00, 01 01 01 00, 01 01 01 00")
  string(FIND "${output}" "${line}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "missing \"${line}\" in:\n${output}")
  endif()
endforeach()

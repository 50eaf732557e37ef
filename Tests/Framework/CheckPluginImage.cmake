cmake_minimum_required(VERSION 3.20)
# Reads the test filter's PE headers with objdump: the entry point and the three dialog
# procedures are exported under their decorated names, and the DLL imports only system DLLs
# (the C++ runtime is linked in, so nothing has to be shipped beside the .8bf).
# cmake -DOBJDUMP=<objdump> -DPLUGIN=<TestFilter.8bf> -P CheckPluginImage.cmake
execute_process(COMMAND "${OBJDUMP}" -p "${PLUGIN}" OUTPUT_VARIABLE headers RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "objdump failed (${result})")
endif()

foreach(name PluginMain _StaticXPSPluginDialogEventHandler@16 _StaticGlobalAboutEventHandler@16
             _XStaticBugReportDialogHandler@16)
  if(NOT headers MATCHES "\\] ${name}\n")
    message(FATAL_ERROR "${name} is not exported:\n${headers}")
  endif()
endforeach()

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
set(system_dlls ADVAPI32.dll COMCTL32.dll GDI32.dll KERNEL32.dll msvcrt.dll SHELL32.dll USER32.dll)
foreach(import ${imports})
  string(REPLACE "DLL Name: " "" dll "${import}")
  if(NOT dll IN_LIST system_dlls)
    message(FATAL_ERROR "the filter needs ${dll} beside it")
  endif()
endforeach()

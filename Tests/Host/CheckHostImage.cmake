cmake_minimum_required(VERSION 3.20)
# Reads pellucin-host.exe's PE header with objdump: the program is large-address-aware, so that a
# camera's photograph fits (a 32-bit program without the flag gets 2 GB of address space).
# cmake -DOBJDUMP=<objdump> -DHOST=<pellucin-host.exe> -P CheckHostImage.cmake
execute_process(COMMAND "${OBJDUMP}" -p "${HOST}" OUTPUT_VARIABLE headers RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "objdump failed (${result})")
endif()
if(NOT headers MATCHES "Characteristics [^\n]*\n([ \t]+[^\n]*\n)*[ \t]+large address aware\n")
  message(FATAL_ERROR "pellucin-host.exe is not large-address-aware:\n${headers}")
endif()

# Project-wide build helpers: one function per kind of target, the third-party libraries as
# imported targets, and one interface target carrying the options every target shares.

set(PELLUCIN_DEPS "$ENV{PELLUCIN_DEPS}" CACHE PATH "Cross-built third-party libraries")
if(NOT PELLUCIN_DEPS)
  set(PELLUCIN_DEPS /opt/pellucin-deps CACHE PATH "" FORCE)
endif()
option(PELLUCIN_WERROR "Treat compiler warnings as errors" OFF)

add_library(pellucin_options INTERFACE)
target_compile_features(pellucin_options INTERFACE cxx_std_17)
# boost reports its own failed checks through the program's handler; windows.h must not
# define min/max macros over std::min/std::max.
target_compile_definitions(pellucin_options INTERFACE
  BOOST_ENABLE_ASSERT_HANDLER NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0501 TIXML_USE_STL)
target_compile_options(pellucin_options INTERFACE -Wall -Wextra $<$<BOOL:${PELLUCIN_WERROR}>:-Werror>)
target_include_directories(pellucin_options SYSTEM INTERFACE "${PELLUCIN_DEPS}/boost/usr/include")

# FFTW with its SSE2, AVX and AVX2/FMA codelets; it picks by the processor at run time.
add_library(pellucin_fftw3f STATIC IMPORTED GLOBAL)
set_target_properties(pellucin_fftw3f PROPERTIES
  IMPORTED_LOCATION "${PELLUCIN_DEPS}/fftw-avx2/lib/libfftw3f.a"
  INTERFACE_INCLUDE_DIRECTORIES "${PELLUCIN_DEPS}/fftw-avx2/include")

add_library(pellucin_tinyxml STATIC IMPORTED GLOBAL)
set_target_properties(pellucin_tinyxml PROPERTIES
  IMPORTED_LOCATION "${PELLUCIN_DEPS}/tinyxml/lib/libtinyxml.a"
  INTERFACE_INCLUDE_DIRECTORIES "${PELLUCIN_DEPS}/tinyxml/include")

add_library(pellucin_stb INTERFACE)
target_include_directories(pellucin_stb SYSTEM INTERFACE "${PELLUCIN_DEPS}/stb/usr/include/stb")

add_library(pellucin_lodepng STATIC "${PELLUCIN_DEPS}/lodepng/lodepng.cpp")
target_include_directories(pellucin_lodepng SYSTEM PUBLIC "${PELLUCIN_DEPS}/lodepng")
target_compile_options(pellucin_lodepng PRIVATE -O2)

# pellucin_add_library(NAME <target> SOURCES <files...> [INCLUDE_DIRS <dirs>] [DEPS <targets>])
# A static library of the system or of our platform layers. Its include folders are public so
# that users include headers by their leaf name.
function(pellucin_add_library)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;INCLUDE_DIRS;DEPS" ${ARGN})
  add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
  target_include_directories(${ARG_NAME} PUBLIC ${ARG_INCLUDE_DIRS})
  target_link_libraries(${ARG_NAME} PUBLIC pellucin_options ${ARG_DEPS})
endfunction()

# pellucin_add_gtest_run(<test name> <program target> [arguments...])
# The ctest test that runs a GoogleTest program under Wine through scripts/wine-gtest, which fails a run that
# ends before the program's end even when Wine reports status 0.
function(pellucin_add_gtest_run name program)
  add_test(NAME ${name}
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-gtest ${CMAKE_CURRENT_BINARY_DIR}/${name}.results.xml
            $<TARGET_FILE:${program}> ${ARGN})
endfunction()

# pellucin_add_test(NAME <exe> SOURCES <files...> [DEPS <targets>] [LABELS <labels>] [TIMEOUT <s>])
# A GoogleTest program that ctest runs under Wine (the toolchain's cross-compiling emulator).
function(pellucin_add_test)
  cmake_parse_arguments(ARG "" "NAME;TIMEOUT" "SOURCES;DEPS;LABELS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  if(NOT ARG_LABELS)
    set(ARG_LABELS unit)
  endif()
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE pellucin_options GTest::gtest_main ${ARG_DEPS})
  pellucin_add_gtest_run(${ARG_NAME} ${ARG_NAME})
  set_tests_properties(${ARG_NAME} PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS "${ARG_LABELS}")
endfunction()

# pellucin_add_sse2_run(TEST <test> [FILTER <gtest filter>])
# Runs a test program once more, as the test <test>OnSse2, with the vector primitives held to their SSE2 loops
# (PELLUCIN_SIMD=sse2), so that the floor is tested on a processor that has wider units. FILTER picks the test
# cases; the labels, time limit and resource locks are the test's own.
function(pellucin_add_sse2_run)
  cmake_parse_arguments(ARG "" "TEST;FILTER" "" ${ARGN})
  set(name ${ARG_TEST}OnSse2)
  if(ARG_FILTER)
    pellucin_add_gtest_run(${name} ${ARG_TEST} --gtest_filter=${ARG_FILTER})
  else()
    pellucin_add_gtest_run(${name} ${ARG_TEST})
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT PELLUCIN_SIMD=sse2)
  foreach(property LABELS TIMEOUT RESOURCE_LOCK)
    get_test_property(${ARG_TEST} ${property} value)
    if(value)
      set_tests_properties(${name} PROPERTIES ${property} "${value}")
    endif()
  endforeach()
endfunction()

# pellucin_add_benchmark(NAME <exe> SOURCES <files...> [DEPS <targets>])
# A program that prints speed figures; built with everything, never run by ctest.
function(pellucin_add_benchmark)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE pellucin_options ${ARG_DEPS})
endfunction()

# GoogleTest for both builds: Debian's packaged library natively, its sources
# built with the cross compiler for tests that run under Wine.
if(CMAKE_CROSSCOMPILING)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  foreach(t gtest gtest_main gmock gmock_main)
    if(TARGET ${t})
      target_compile_options(${t} PRIVATE -w)
    endif()
  endforeach()
else()
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

# paxtrim_quick_to_compile(target): a test program's own files unoptimised, and natively without
# the sanitizers' instrumentation, which the libraries under test keep (the program is still
# linked with the sanitizers). Their templates are most of the build's compiling and little of the
# tests' running, which is in the libraries.
function(paxtrim_quick_to_compile target)
  target_compile_options(${target} PRIVATE $<IF:$<CXX_COMPILER_ID:MSVC>,/Od,-O0>)
  if(PAXTRIM_SANITIZE AND NOT CMAKE_CROSSCOMPILING AND NOT MSVC)
    target_compile_options(${target} PRIVATE -fno-sanitize=all)
  endif()
endfunction()

# GoogleTest's headers, parsed once a build for every test program, once for each language
# standard the programs are built in (a parse serves one only).
foreach(standard 17 20)
  add_library(paxtrim_test_headers_${standard} OBJECT ${PROJECT_SOURCE_DIR}/cmake/test_headers.cpp)
  target_link_libraries(paxtrim_test_headers_${standard} PRIVATE GTest::gtest GTest::gmock)
  target_compile_features(paxtrim_test_headers_${standard} PRIVATE cxx_std_${standard})
  target_precompile_headers(paxtrim_test_headers_${standard} PRIVATE <gmock/gmock.h> <gtest/gtest.h>)
  paxtrim_quick_to_compile(paxtrim_test_headers_${standard})
endforeach()

# paxtrim_reuse_test_headers(target [STANDARD]): its files start from the parsed headers of that
# standard (17 by default).
function(paxtrim_reuse_test_headers target)
  set(standard 17)
  if(ARGC GREATER 1)
    set(standard ${ARGV1})
  endif()
  set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM paxtrim_test_headers_${standard})
endfunction()

# paxtrim_add_wine_test(name program arguments...): a CTest entry running a Windows program under
# Wine in a Wine prefix and server of its own.
function(paxtrim_add_wine_test name program)
  add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tools/wine-test ${name} $<TARGET_FILE:${program}> ${ARGN})
endfunction()

# paxtrim_add_test(name SOURCES... LIBS...): one test program, run natively (each case its own
# CTest entry) or under Wine (the whole program in one process); either way also run whole in
# shuffled order three times, so that no test can lean on another having run before it.
function(paxtrim_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
  paxtrim_quick_to_compile(${name})
  paxtrim_reuse_test_headers(${name})
  if(CMAKE_CROSSCOMPILING)
    paxtrim_add_wine_test(${name} ${name})
    paxtrim_add_wine_test(${name}_shuffled ${name} --gtest_shuffle --gtest_repeat=3)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30)
    add_test(NAME ${name}_shuffled COMMAND ${name} --gtest_shuffle --gtest_repeat=3)
  endif()
endfunction()

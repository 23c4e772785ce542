# add_module_test(NAME MODULE module SOURCES ... [LIBS ...] [CONFORMANCE]):
# a test program on one gauge module, with the test kit. The module's file is
# MODULE_FILE (natively its shared library, linked in; on Windows its .gau, which
# the kit loads afresh for every test) and its committed bitmaps lie in
# MODULE_ART. CONFORMANCE adds the tests every module passes, on the rows the
# module's own sources give.
function(add_module_test name)
  cmake_parse_arguments(T "CONFORMANCE" "MODULE" "SOURCES;LIBS" ${ARGN})
  set(dir ${PROJECT_SOURCE_DIR}/gauges/${T_MODULE})
  set(sources ${T_SOURCES})
  if(T_CONFORMANCE)
    list(APPEND sources ${PROJECT_SOURCE_DIR}/gauges/testing/module_conformance_test.cpp)
  endif()
  paxtrim_add_test(${name} SOURCES ${sources} LIBS gauge_test_kit ${T_LIBS})
  # The rows read as data, with designated initialisers.
  target_compile_features(${name} PRIVATE cxx_std_20)
  target_include_directories(${name} PRIVATE ${dir})
  target_compile_definitions(${name} PRIVATE MODULE_ART="${dir}/art")
  if(WIN32)
    target_compile_definitions(${name} PRIVATE MODULE_FILE="Z:$<TARGET_FILE:${T_MODULE}>")
    add_dependencies(${name} ${T_MODULE})
  else()
    target_compile_definitions(${name} PRIVATE MODULE_FILE="$<TARGET_FILE:${T_MODULE}>")
    target_link_libraries(${name} PRIVATE ${T_MODULE})
  endif()
endfunction()

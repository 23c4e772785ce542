# use_module_under_test(TARGET MODULE): TARGET is built on one gauge module, with
# the test kit. The module's file is MODULE_FILE (natively its shared library,
# linked in; on Windows its .gau, which the kit loads afresh for every test) and
# its committed bitmaps lie in MODULE_ART; its row is <module>_row.h.
function(use_module_under_test target module)
  set(dir ${PROJECT_SOURCE_DIR}/gauges/${module})
  target_link_libraries(${target} PRIVATE gauge_test_kit)
  # The rows read as data, with designated initialisers.
  target_compile_features(${target} PRIVATE cxx_std_20)
  target_include_directories(${target} PRIVATE ${dir})
  target_compile_definitions(${target} PRIVATE MODULE_ART="${dir}/art")
  if(WIN32)
    target_compile_definitions(${target} PRIVATE MODULE_FILE="Z:$<TARGET_FILE:${module}>")
    add_dependencies(${target} ${module})
  else()
    target_compile_definitions(${target} PRIVATE MODULE_FILE="$<TARGET_FILE:${module}>")
    target_link_libraries(${target} PRIVATE ${module})
  endif()
endfunction()

# add_module_test(NAME MODULE module SOURCES ... [CONFORMANCE]): a test program on
# one gauge module. CONFORMANCE adds the tests every module passes, on the row the
# module's own tests give.
function(add_module_test name)
  cmake_parse_arguments(T "CONFORMANCE" "MODULE" "SOURCES" ${ARGN})
  set(sources ${T_SOURCES})
  if(T_CONFORMANCE)
    list(APPEND sources ${PROJECT_SOURCE_DIR}/gauges/testing/module_conformance_test.cpp)
  endif()
  paxtrim_add_test(${name} SOURCES ${sources})
  use_module_under_test(${name} ${T_MODULE})
  paxtrim_reuse_test_headers(${name} 20)
endfunction()

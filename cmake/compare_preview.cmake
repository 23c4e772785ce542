# Fails unless the preview that the package and the README show (SHIPPED) is, byte for byte, the
# picture this build's gauge host drew (DRAWN).
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${DRAWN} ${SHIPPED} RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "${SHIPPED} is not what this build draws (${DRAWN}).\n"
    "Copy the fresh picture over it and commit it if the change is meant.")
endif()

# Artwork drawn by our generators and committed, so that the Windows build needs no drawing
# library. `make pictures` redraws all of it; a test fails if a fresh drawing differs.
add_custom_target(pictures)

# add_artwork(GENERATOR FOLDER): GENERATOR writes every file of FOLDER when given its path.
function(add_artwork generator folder)
  add_test(NAME ${generator}_unchanged
    COMMAND ${CMAKE_COMMAND} -DGENERATOR=$<TARGET_FILE:${generator}> -DCOMMITTED=${folder}
      -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/redrawn -P ${PROJECT_SOURCE_DIR}/cmake/compare_artwork.cmake)
  add_custom_target(${generator}_redraw COMMAND ${generator} ${folder} COMMENT "Drawing ${folder}")
  add_dependencies(pictures ${generator}_redraw)
endfunction()

# One sheet's picture for the page (cmake -P): quantised to a palette where that keeps it within
# pngquant's quality of 85 to 100, which takes about two fifths off the content a first visit
# fetches; copied as it is where quantising would lose more, or not make it smaller.
#   -DPNGQUANT=program -DIN=picture.png -DOUT=picture.png
get_filename_component(folder ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
file(REMOVE ${OUT})
execute_process(COMMAND ${PNGQUANT} --quality 85-100 --speed 3 --skip-if-larger --strip
                        --output ${OUT} -- ${IN}
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(NOT result EQUAL 0 OR NOT EXISTS ${OUT})
  file(COPY_FILE ${IN} ${OUT})
endif()

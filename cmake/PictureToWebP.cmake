# cmake -P step of cmake/Pictures.cmake: one SVG to one WebP. The SVG is drawn
# to a PNG at its own size, then encoded twice, lossless and lossy at quality
# 90 with exact alpha, and the smaller file is kept: flat objects come out
# smaller lossless, a whole room with gradients and wallpaper far smaller
# lossy, and both look the same at one pixel a canvas unit.
# In: SVG, PNG, WEBP, RSVG, CWEBP.
execute_process(COMMAND ${RSVG} --format=png --output=${PNG} ${SVG} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "rsvg-convert could not draw ${SVG}")
endif()
execute_process(COMMAND ${CWEBP} -quiet -lossless -z 9 -exact ${PNG} -o ${WEBP}.lossless RESULT_VARIABLE rc1)
execute_process(COMMAND ${CWEBP} -quiet -q 90 -alpha_q 100 -m 6 ${PNG} -o ${WEBP}.lossy RESULT_VARIABLE rc2)
if(NOT rc1 EQUAL 0 OR NOT rc2 EQUAL 0)
  message(FATAL_ERROR "cwebp could not encode ${PNG}")
endif()
file(SIZE ${WEBP}.lossless lossless)
file(SIZE ${WEBP}.lossy lossy)
if(lossy LESS lossless)
  file(RENAME ${WEBP}.lossy ${WEBP})
  file(REMOVE ${WEBP}.lossless)
else()
  file(RENAME ${WEBP}.lossless ${WEBP})
  file(REMOVE ${WEBP}.lossy)
endif()

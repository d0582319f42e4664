# Fails unless each compiled help file, the Russian and the English one, holds the contents page
# the menu opens and every page and picture it links to, and is in its language.
# -DCHMLS=<chmls> -DCHM=<vortella.chm> -DCHM_EN=<vortella-en.chm>
foreach(file ${CHM} ${CHM_EN})
  execute_process(COMMAND ${CHMLS} -n list ${file} OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "chmls could not read ${file}")
  endif()
  foreach(name /newitem2.htm /newitem2.html /osnovy.html /glavnoe.html /vid.html /nastrojki.html
               /animaciya.html /uvelichenie.html /zvuk.html /render.html /o-programme.html /toc.hhc
               /img/lissajous-3-2.png /img/main-window.png /img/turn-sequence.png)
    string(FIND "${listing}" "${name}\n" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${file} lacks ${name}; it holds:\n${listing}")
    endif()
  endforeach()
endforeach()

# The language and code page the viewer reads each file in, from its header (LCID at byte 20).
foreach(pair "${CHM}:0419" "${CHM_EN}:0409")
  string(REGEX MATCH "^(.*):([0-9]+)$" _ "${pair}")
  set(file ${CMAKE_MATCH_1})
  set(expected ${CMAKE_MATCH_2})
  file(READ ${file} header LIMIT 2 OFFSET 20 HEX)
  string(SUBSTRING "${expected}" 2 2 low)
  string(SUBSTRING "${expected}" 0 2 high)
  if(NOT header STREQUAL "${low}${high}")
    message(FATAL_ERROR "${file}: language ${header} (little-endian), expected 0x${expected}")
  endif()
endforeach()
message(STATUS "help pages present")

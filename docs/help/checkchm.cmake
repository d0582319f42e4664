# Fails unless each compiled help file, the Russian and the English one, holds the contents page
# the menu opens and every page and picture it links to, and is in its language; and unless the
# pictures a language has of its own are the ones its help carries, compiled and as plain pages.
# -DCHMLS=<chmls> -DCHM=<vortella.chm> -DCHM_EN=<vortella-en.chm> -DHELP_SRC=<docs/help>
# -DWORK=<a folder for the pictures taken out of the compiled files>
foreach(file ${CHM} ${CHM_EN})
  execute_process(COMMAND ${CHMLS} -n list ${file} OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "chmls could not read ${file}")
  endif()
  foreach(name /newitem2.htm /newitem2.html /osnovy.html /glavnoe.html /vid.html /nastrojki.html
               /animaciya.html /uvelichenie.html /zvuk.html /izmereniya.html /signaly.html /render.html /o-programme.html /toc.hhc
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
# Each language's own pictures: en/img/ for the English help, img/ for the Russian one.
file(MAKE_DIRECTORY ${WORK})
foreach(entry "${CHM}:help:img" "${CHM_EN}:help-en:en/img")
  string(REGEX MATCH "^(.*):([^:]*):([^:]*)$" _ "${entry}")
  set(file ${CMAKE_MATCH_1})
  set(web ${CMAKE_MATCH_2})
  set(own ${CMAKE_MATCH_3})
  get_filename_component(dir ${file} DIRECTORY)
  get_filename_component(name ${file} NAME_WE)
  file(GLOB pictures RELATIVE ${HELP_SRC}/${own} ${HELP_SRC}/${own}/*.png)
  foreach(picture ${pictures})
    set(extracted ${WORK}/${name}-${picture})
    file(REMOVE ${extracted})
    execute_process(COMMAND ${CHMLS} extract ${file} /img/${picture} ${extracted}
                    OUTPUT_QUIET ERROR_QUIET)
    foreach(copy ${extracted} ${dir}/${web}/img/${picture})
      execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${HELP_SRC}/${own}/${picture}
                              ${copy} RESULT_VARIABLE differs)
      if(NOT differs EQUAL 0)
        message(FATAL_ERROR "${copy} is not ${own}/${picture} of its language")
      endif()
    endforeach()
  endforeach()
endforeach()
message(STATUS "help pages present")

# Fails unless the compiled help holds the contents page the menu opens and every page and
# picture it links to. -DCHMLS=<chmls> -DCHM=<vortella.chm>
execute_process(COMMAND ${CHMLS} -n list ${CHM} OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "chmls could not read ${CHM}")
endif()
foreach(name /newitem2.htm /newitem2.html /osnovy.html /glavnoe.html /vid.html /nastrojki.html
             /animaciya.html /uvelichenie.html /zvuk.html /render.html /o-programme.html /toc.hhc
             /img/lissajous-3-2.png /img/main-window.png /img/turn-sequence.png)
  string(FIND "${listing}" "${name}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${CHM} lacks ${name}; it holds:\n${listing}")
  endif()
endforeach()
message(STATUS "help pages present")

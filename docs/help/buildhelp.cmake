# Stages the help pages for the compiler and builds vortella.chm, and puts the same pages as
# plain HTML for a browser into WEB.
# -DSRC=<docs/help> -DSTAGE=<dir> -DWEB=<dir> -DCHMCMD=<chmcmd> -DICONV=<iconv>
# The pages are written in UTF-8; Russian compiled help is read in code page 1251 (its
# language is 0x419), so they are converted on the way into the help file; a browser reads
# them in UTF-8 as written. The contents page newitem2.html also goes in as newitem2.htm,
# the page the program opens.
file(REMOVE_RECURSE ${WEB})
file(MAKE_DIRECTORY ${WEB}/img)
file(GLOB web_pages ${SRC}/*.html)
file(COPY ${web_pages} ${SRC}/style.css DESTINATION ${WEB})
file(COPY_FILE ${WEB}/newitem2.html ${WEB}/newitem2.htm)

file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE}/img)
file(GLOB pages RELATIVE ${SRC} ${SRC}/*.html ${SRC}/*.hhc)
foreach(page ${pages})
  file(READ ${SRC}/${page} text)
  string(REPLACE "charset=utf-8" "charset=windows-1251" text "${text}")
  file(WRITE ${STAGE}/${page}.utf8 "${text}")
  execute_process(COMMAND ${ICONV} -f UTF-8 -t CP1251 ${STAGE}/${page}.utf8
                  OUTPUT_FILE ${STAGE}/${page} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${page}: a character outside code page 1251")
  endif()
  file(REMOVE ${STAGE}/${page}.utf8)
endforeach()
file(COPY_FILE ${STAGE}/newitem2.html ${STAGE}/newitem2.htm)
file(COPY ${SRC}/style.css ${SRC}/vortella.hhp DESTINATION ${STAGE})
file(GLOB pictures ${SRC}/img/*.png)
file(COPY ${pictures} DESTINATION ${STAGE}/img)
file(COPY ${pictures} DESTINATION ${WEB}/img)
execute_process(COMMAND ${CHMCMD} vortella.hhp WORKING_DIRECTORY ${STAGE}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT EXISTS ${STAGE}/vortella.chm)
  message(FATAL_ERROR "chmcmd failed:\n${out}")
endif()

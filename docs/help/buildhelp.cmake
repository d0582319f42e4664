# Stages one language's help pages for the compiler and builds NAME.chm from NAME.hhp, and puts
# the same pages as plain HTML for a browser into WEB.
# -DSRC=<the language's pages> -DSHARED=<docs/help> -DNAME=<vortella|vortella-en>
# -DCODEPAGE=<1251|1252> -DSTAGE=<dir> -DWEB=<dir> -DCHMCMD=<chmcmd> -DICONV=<iconv>
# The pages are written in UTF-8; compiled help is read in the ANSI code page of its language
# (Russian 0x419: 1251, English 0x409: 1252), so they are converted on the way into the help
# file; a browser reads them in UTF-8 as written. The contents page newitem2.html also goes in
# as newitem2.htm, the page the program opens. The style sheet and the pictures in SHARED/img
# serve every language; a picture of the same name in SRC/img replaces the shared one.
file(REMOVE_RECURSE ${WEB})
file(MAKE_DIRECTORY ${WEB}/img)
file(GLOB web_pages ${SRC}/*.html)
file(COPY ${web_pages} ${SHARED}/style.css DESTINATION ${WEB})
file(COPY_FILE ${WEB}/newitem2.html ${WEB}/newitem2.htm)

file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE}/img)
file(GLOB pages RELATIVE ${SRC} ${SRC}/*.html ${SRC}/*.hhc)
foreach(page ${pages})
  file(READ ${SRC}/${page} text)
  string(REPLACE "charset=utf-8" "charset=windows-${CODEPAGE}" text "${text}")
  file(WRITE ${STAGE}/${page}.utf8 "${text}")
  execute_process(COMMAND ${ICONV} -f UTF-8 -t CP${CODEPAGE} ${STAGE}/${page}.utf8
                  OUTPUT_FILE ${STAGE}/${page} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${page}: a character outside code page ${CODEPAGE}")
  endif()
  file(REMOVE ${STAGE}/${page}.utf8)
endforeach()
file(COPY_FILE ${STAGE}/newitem2.html ${STAGE}/newitem2.htm)
file(COPY ${SHARED}/style.css ${SRC}/${NAME}.hhp DESTINATION ${STAGE})
file(GLOB pictures ${SHARED}/img/*.png)
set(own_pictures)
if(NOT SRC STREQUAL SHARED)
  file(GLOB own_pictures ${SRC}/img/*.png)
endif()
# Each picture is copied by name, the language's own after the shared ones, so that its own always
# wins: file(COPY) skips a file whose time stamp equals the destination's to the second, as all
# files of a fresh clone do.
foreach(dir ${STAGE}/img ${WEB}/img)
  foreach(picture ${pictures} ${own_pictures})
    get_filename_component(name ${picture} NAME)
    file(COPY_FILE ${picture} ${dir}/${name})
  endforeach()
endforeach()
execute_process(COMMAND ${CHMCMD} ${NAME}.hhp WORKING_DIRECTORY ${STAGE}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT EXISTS ${STAGE}/${NAME}.chm)
  message(FATAL_ERROR "chmcmd failed:\n${out}")
endif()

# SPDX-License-Identifier: MIT
# cmake -DSOURCE_DIR=... -DOUTPUT=FILE.pot -DVERSION=... -P make_pot.cmake
# Extracts the messages marked with _() from the program's sources. Locations
# name the file only, so that edits that move a message leave the template
# as it is; the creation date of an existing template is kept when nothing
# else changed, so an up-to-date template is never rewritten.
find_program(XGETTEXT xgettext REQUIRED)
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/dump/*.cpp ${SOURCE_DIR}/dump/*.h ${SOURCE_DIR}/lib/*.cpp ${SOURCE_DIR}/lib/*.h)
list(SORT sources)
set(fresh ${OUTPUT}.new)
execute_process(
  COMMAND ${XGETTEXT} --language=C++ --keyword=_ --from-code=UTF-8 --add-comments=TRANSLATORS:
          --add-location=file
          --package-name=brindlebox --package-version=${VERSION}
          "--copyright-holder=The quillet developers"
          -o ${fresh} ${sources}
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE status
  ERROR_VARIABLE diagnostics)
# The project has no address for reports on messages; xgettext's advice to
# give one is dropped, every other word of it is shown.
string(REGEX REPLACE "[^\n]*warning: The option --msgid-bugs-address was not specified[.][^\n]*\n( +[^\n]*\n)*" ""
       diagnostics "${diagnostics}")
if(diagnostics)
  message(WARNING "${diagnostics}")
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "xgettext failed")
endif()

function(without_date file out)
  file(READ ${file} text)
  string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

if(EXISTS ${OUTPUT})
  without_date(${OUTPUT} old)
  without_date(${fresh} new)
  if(old STREQUAL new)
    file(REMOVE ${fresh})
    return()
  endif()
endif()
file(RENAME ${fresh} ${OUTPUT})

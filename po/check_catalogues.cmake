# SPDX-License-Identifier: MIT
# cmake -DSOURCE_DIR=... -DVERSION=... -DWORK_DIR=... -P check_catalogues.cmake
# Fails when po/quillet.pot is not what the sources' marked messages make
# (run the `pot` target), or when a catalogue of LINGUAS leaves a message of
# the template untranslated or fuzzy, or has a broken format string.
set(po ${SOURCE_DIR}/po)
# make_pot.cmake leaves a template that is up to date as it is, so a copy
# of the checked-in one stays byte for byte the same exactly when it is.
set(copy ${WORK_DIR}/quillet.pot)
configure_file(${po}/quillet.pot ${copy} COPYONLY)
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DOUTPUT=${copy} -DVERSION=${VERSION}
                        -P ${po}/make_pot.cmake
                COMMAND_ERROR_IS_FATAL ANY)
file(SHA256 ${po}/quillet.pot checked_in)
file(SHA256 ${copy} extracted)
if(NOT checked_in STREQUAL extracted)
  execute_process(COMMAND diff -u ${po}/quillet.pot ${copy})
  message(FATAL_ERROR "po/quillet.pot is out of date: run `cmake --build BUILD --target pot`")
endif()

find_program(MSGCMP msgcmp REQUIRED)
find_program(MSGFMT msgfmt REQUIRED)
file(STRINGS ${po}/LINGUAS languages REGEX "^[^#]")
foreach(lang ${languages})
  execute_process(COMMAND ${MSGCMP} ${po}/${lang}.po ${po}/quillet.pot RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "po/${lang}.po does not translate every message of the template")
  endif()
  execute_process(COMMAND ${MSGFMT} --check -o /dev/null ${po}/${lang}.po RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "po/${lang}.po does not pass msgfmt --check")
  endif()
endforeach()

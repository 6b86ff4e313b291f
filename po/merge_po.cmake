# SPDX-License-Identifier: MIT
# cmake -DPOT=... -DPO_DIR=... -DMSGMERGE=... -P merge_po.cmake
# Merges the template into every catalogue listed in LINGUAS: new messages
# arrive untranslated, changed ones are marked fuzzy for the translator.
file(STRINGS ${PO_DIR}/LINGUAS languages REGEX "^[^#]")
foreach(lang ${languages})
  execute_process(
    COMMAND ${MSGMERGE} --quiet --update --backup=none --add-location=file ${PO_DIR}/${lang}.po ${POT}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()

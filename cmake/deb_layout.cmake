# SPDX-License-Identifier: MIT
# Run by CPack on the staged files before it packs them, for what a Debian
# package holds otherwise than a plain install: manual pages and the
# changelog compressed (links included: ql.1.gz -> quillet.1.gz), the
# programs without the compiler's .comment notes, and the zsh completion
# where Debian's zsh reads it, unless its directory was chosen.
set(stage "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

file(GLOB_RECURSE pages LIST_DIRECTORIES false "${stage}/${CPACK_QUILLET_MANDIR}/*")
foreach(page ${pages})
  if(IS_SYMLINK ${page})
    file(READ_SYMLINK ${page} target)
    file(REMOVE ${page})
    file(CREATE_LINK ${target}.gz ${page}.gz SYMBOLIC)
  else()
    execute_process(COMMAND gzip -9n ${page} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
execute_process(COMMAND gzip -9n "${stage}/${CPACK_QUILLET_DOCDIR}/changelog" COMMAND_ERROR_IS_FATAL ANY)

if(CPACK_QUILLET_STRIP)
  execute_process(COMMAND ${CPACK_QUILLET_STRIP} --remove-section=.comment --remove-section=.note
                          "${stage}/${CPACK_QUILLET_BINDIR}/quillet"
                  COMMAND_ERROR_IS_FATAL ANY)
endif()

# zsh on Debian reads /usr/local/share/zsh/site-functions, but under /usr
# only vendor-completions.
if(NOT CPACK_QUILLET_ZSH_DIR_CHOSEN AND CPACK_PACKAGING_INSTALL_PREFIX STREQUAL "/usr")
  set(from "${stage}/${CPACK_QUILLET_DATADIR}/zsh/site-functions")
  set(to "${stage}/${CPACK_QUILLET_DATADIR}/zsh/vendor-completions")
  file(MAKE_DIRECTORY ${to})
  file(RENAME "${from}/_quillet" "${to}/_quillet")
  file(REMOVE_RECURSE ${from})
endif()

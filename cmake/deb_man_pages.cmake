# SPDX-License-Identifier: MIT
# Run by CPack on the staged files before it packs them: a Debian package
# holds its manual pages compressed, links included (ql.1.gz -> quillet.1.gz).
set(man_dir "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_QUILLET_MANDIR}")
file(GLOB_RECURSE pages LIST_DIRECTORIES false "${man_dir}/*")
foreach(page ${pages})
  if(IS_SYMLINK ${page})
    file(READ_SYMLINK ${page} target)
    file(REMOVE ${page})
    file(CREATE_LINK ${target}.gz ${page}.gz SYMBOLIC)
  else()
    execute_process(COMMAND gzip -9n ${page} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()

# SPDX-License-Identifier: MIT
# quillet_install_link(TARGET LINK): installs LINK, a path relative to the
# install prefix (or absolute), as a symbolic link to TARGET, a name in the
# same directory. The path is worked out when installing, so the prefix given
# to `cmake --install --prefix` and DESTDIR count, and the link goes into the
# install manifest (as a path without DESTDIR) like every installed file.
function(quillet_install_link target link)
  install(CODE "
    set(quillet_link \"${link}\")
    if(NOT IS_ABSOLUTE \"\${quillet_link}\")
      set(quillet_link \"\${CMAKE_INSTALL_PREFIX}/\${quillet_link}\")
    endif()
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${quillet_link}\")
    set(quillet_link \"\$ENV{DESTDIR}\${quillet_link}\")
    message(STATUS \"Installing: \${quillet_link}\")
    get_filename_component(quillet_link_dir \"\${quillet_link}\" DIRECTORY)
    file(MAKE_DIRECTORY \"\${quillet_link_dir}\")
    file(CREATE_LINK \"${target}\" \"\${quillet_link}\" SYMBOLIC)
  ")
endfunction()

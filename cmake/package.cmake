# SPDX-License-Identifier: MIT
# The Debian package, made by `cpack -G DEB` in a build tree (scripts/package
# does all of it). The package holds what `cmake --install` installs, under
# the prefix the tree was configured with; its library dependencies are
# worked out from the binary by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillet)
set(CPACK_PACKAGE_VENDOR "The quillet developers")
# Debian wants a name and an address here; a packager gives theirs.
set(QUILLET_DEB_MAINTAINER "The quillet developers <dev@brindlebox.invalid>" CACHE STRING
    "The Maintainer field of the Debian package (Name <address>)")
set(CPACK_PACKAGE_CONTACT "${QUILLET_DEB_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "display file contents in hexadecimal, decimal, octal or characters")
set(CPACK_PACKAGE_DESCRIPTION [[
quillet shows the bytes of files or standard input as hexadecimal, decimal,
octal or characters, driven by a small printf-like format language, with
squeezing of repeated lines, skip and length with size suffixes and optional
colors. Started as ql it shows the canonical layout of offsets, bytes and
printable characters.]])
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")
set(CPACK_QUILLET_MANDIR ${CMAKE_INSTALL_MANDIR})
set(CPACK_QUILLET_DOCDIR ${CMAKE_INSTALL_DOCDIR})
set(CPACK_QUILLET_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_QUILLET_DATADIR ${CMAKE_INSTALL_DATADIR})
set(CPACK_QUILLET_STRIP ${CMAKE_STRIP})
if(QUILLET_ZSH_COMPLETION_DIR)
  set(CPACK_QUILLET_ZSH_DIR_CHOSEN ON)
endif()
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb_layout.cmake)
include(CPack)

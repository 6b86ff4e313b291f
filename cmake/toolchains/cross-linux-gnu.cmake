# SPDX-License-Identifier: MIT
# Shared part of the cross toolchains: Debian's cross compilers for the
# triplet QUILLET_CROSS_TRIPLET, the target's libraries from its multiarch
# directories (or from an unpacked root given as QUILLET_TARGET_ROOT), and
# the programs built for the target run under qemu-user with the cross
# C library (binfmt_misc need not be set up).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${QUILLET_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${QUILLET_CROSS_TRIPLET}-g++)

# Passed on to the compiler checks that CMake runs in fresh projects.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUILLET_TARGET_ROOT)
set(QUILLET_TARGET_ROOT "" CACHE PATH "Root holding the target's ncurses and GoogleTest (empty: multiarch)")

set(CMAKE_FIND_ROOT_PATH /usr/${QUILLET_CROSS_TRIPLET})
set(CMAKE_C_FLAGS_INIT "${QUILLET_CROSS_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${QUILLET_CROSS_FLAGS}")
set(pkg_root "")
if(QUILLET_TARGET_ROOT)
  list(APPEND CMAKE_FIND_ROOT_PATH ${QUILLET_TARGET_ROOT})
  set(pkg_root ${QUILLET_TARGET_ROOT})
  # The unpacked headers go with the unpacked libraries.
  string(APPEND CMAKE_CXX_FLAGS_INIT " -isystem ${QUILLET_TARGET_ROOT}/usr/include")
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-L${QUILLET_TARGET_ROOT}/usr/lib/${QUILLET_CROSS_MULTIARCH}")
else()
  list(APPEND CMAKE_FIND_ROOT_PATH /)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config answers for the target, never for the build machine.
set(ENV{PKG_CONFIG_LIBDIR} "${pkg_root}/usr/lib/${QUILLET_CROSS_MULTIARCH}/pkgconfig:${pkg_root}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${pkg_root}")

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${QUILLET_CROSS_QEMU} -L /usr/${QUILLET_CROSS_TRIPLET})

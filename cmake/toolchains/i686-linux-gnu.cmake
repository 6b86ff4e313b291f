# SPDX-License-Identifier: MIT
# 32-bit x86: size_t and long have 32 bits; file offsets are made 64-bit.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(QUILLET_CROSS_TRIPLET i686-linux-gnu)
set(QUILLET_CROSS_MULTIARCH i386-linux-gnu)
set(QUILLET_CROSS_QEMU i386)
set(QUILLET_CROSS_FLAGS "-D_FILE_OFFSET_BITS=64")
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux-gnu.cmake)

# SPDX-License-Identifier: MIT
# IBM Z, 64-bit and big-endian.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(QUILLET_CROSS_TRIPLET s390x-linux-gnu)
set(QUILLET_CROSS_MULTIARCH s390x-linux-gnu)
set(QUILLET_CROSS_QEMU s390x)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux-gnu.cmake)

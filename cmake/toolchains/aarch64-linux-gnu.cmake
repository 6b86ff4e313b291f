# SPDX-License-Identifier: MIT
# 64-bit ARM, little-endian.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(QUILLET_CROSS_TRIPLET aarch64-linux-gnu)
set(QUILLET_CROSS_MULTIARCH aarch64-linux-gnu)
set(QUILLET_CROSS_QEMU aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux-gnu.cmake)

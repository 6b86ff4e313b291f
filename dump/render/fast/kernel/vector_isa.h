// SPDX-License-Identifier: MIT
#pragma once
// The instruction sets the vector kernel is built for, and which of them
// this process uses. x86-64 machines run AVX2 where the CPU has it, else
// SSSE3; AArch64 always has NEON; elsewhere the kernel is left out and the
// template lines and compiled pieces print everything.
#include <cstdint>
#include <vector>

#if defined(__x86_64__)
#define QUILLET_X86_KERNELS 1
#endif
#if defined(__aarch64__) && defined(__ARM_NEON) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
#define QUILLET_NEON_KERNEL 1
#endif

enum class vector_isa : uint8_t { none, ssse3, avx2, neon };

const char* vector_isa_name(vector_isa isa);

// The sets this build has a kernel for and this CPU runs, best first, up to
// the build's QUILLET_VECTOR_ISA setting; `none` (no kernel) always ends the list.
const std::vector<vector_isa>& usable_vector_isas();

// The set kernels are built for: the first usable one, unless a test or a
// benchmark chose another with use_vector_isa.
vector_isa current_vector_isa();
// Kernels built from now on use `isa`, which must be usable.
void use_vector_isa(vector_isa isa);

// SPDX-License-Identifier: MIT
#include "dump/render/fast/kernel/vector_isa.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Against the build's ceiling QUILLET_VECTOR_ISA_LIMIT (CMakeLists.txt):
// 0 none, 1 SSSE3, 2 AVX2 or NEON, 3 the best there is.
int rank(vector_isa isa) {
    switch (isa) {
    case vector_isa::ssse3: return 1;
    case vector_isa::avx2: case vector_isa::neon: return 2;
    default: return 0;
    }
}

std::vector<vector_isa> detect() {
    std::vector<vector_isa> found;
#if QUILLET_X86_KERNELS
    __builtin_cpu_init();
    // Best set first, since current_vector_isa() takes the front of the list.
    if (__builtin_cpu_supports("avx2")) found.push_back(vector_isa::avx2);
    if (__builtin_cpu_supports("ssse3")) found.push_back(vector_isa::ssse3);
#endif
#if QUILLET_NEON_KERNEL
    found.push_back(vector_isa::neon);
#endif
    // With a limit of 1 on an AVX2 machine, avx2 (rank 2) is dropped and ssse3 becomes the
    // default.
    std::erase_if(found, [](vector_isa isa) { return rank(isa) > QUILLET_VECTOR_ISA_LIMIT; });
    // Added after the filter, so the list is never empty and front() is valid.
    found.push_back(vector_isa::none);
    return found;
}

// The flag is separate because none is itself a valid choice. Neither variable is locked, so a
// switch must not overlap reads in other threads.
vector_isa chosen = vector_isa::none;
bool was_chosen = false;

}  // namespace

const char* vector_isa_name(vector_isa isa) {
    switch (isa) {
    case vector_isa::ssse3: return "ssse3";
    case vector_isa::avx2: return "avx2";
    case vector_isa::neon: return "neon";
    default: return "none";
    }
}

const std::vector<vector_isa>& usable_vector_isas() {
    // Detection runs once, on the first call.
    static const std::vector<vector_isa> usable = detect();
    return usable;
}

vector_isa current_vector_isa() { return was_chosen ? chosen : usable_vector_isas().front(); }

void use_vector_isa(vector_isa isa) {
    const std::vector<vector_isa>& usable = usable_vector_isas();
    // Aborts in release builds too; none always passes.
    if (std::find(usable.begin(), usable.end(), isa) == usable.end()) std::abort();
    chosen = isa;
    was_chosen = true;
}

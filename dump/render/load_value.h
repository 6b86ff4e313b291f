// SPDX-License-Identifier: MIT
#pragma once
// Values read from a block in the host's byte order, by copying: positions
// are arbitrary byte offsets, so no alignment is assumed.
#include <cstdint>
#include <cstring>
#include <type_traits>

template <typename T>
inline T load_value(const unsigned char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// An unsigned integer of `bytes` (1, 2, 4 or 8) bytes.
template <unsigned bytes>
inline uint64_t load_unsigned(const unsigned char* p) {
    if constexpr (bytes == 1) return *p;
    else if constexpr (bytes == 2) return load_value<uint16_t>(p);
    else if constexpr (bytes == 4) return load_value<uint32_t>(p);
    else return load_value<uint64_t>(p);
}

// An integer of `bytes` (1, 2, 4 or 8) bytes, zero- or sign-extended to 64 bits.
inline uint64_t load_integer(const unsigned char* p, int bytes, bool is_signed) {
    auto extend = [&](auto v) {
        return is_signed ? static_cast<uint64_t>(static_cast<int64_t>(v))
                         : static_cast<uint64_t>(static_cast<std::make_unsigned_t<decltype(v)>>(v));
    };
    switch (bytes) {
    case 1: return extend(load_value<int8_t>(p));
    case 2: return extend(load_value<int16_t>(p));
    case 4: return extend(load_value<int32_t>(p));
    default: return load_value<uint64_t>(p);
    }
}

#pragma once

#include <cstdint>
#include <vector>

// Writing the little-endian fields of a bitmap file built by hand.
using Bytes = std::vector<std::uint8_t>;

inline void put16(Bytes &b, std::uint32_t v)
{
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void put32(Bytes &b, std::uint32_t v)
{
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}

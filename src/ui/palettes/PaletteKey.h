#pragma once
#include <cstdint>
#include <string_view>

// The 32-bit hash (FNV-1a) of a colour name; palette keys and subscriber ids go through the same one.
constexpr int32_t PaletteKey(std::string_view name) {
    uint32_t h = 2166136261u;
    for (const char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

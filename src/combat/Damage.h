#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

// A damage amount as a whole count: truncated towards zero, never below 0, at most the largest count.
inline uint64_t TruncateDamage(double amount) {
    const double whole = std::trunc(amount);
    if (!(whole > 0.0)) return 0;
    if (whole >= 18446744073709551615.0) return std::numeric_limits<uint64_t>::max();
    return static_cast<uint64_t>(whole);
}

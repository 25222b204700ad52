/*
 * Spreads a seed over four state words with SplitMix and advances them in NextU64. The other draws
 * are all mapped from NextU64, so each one moves the same sequence on.
 */
#include "platform/core/Random.h"

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
// k must lie in 1 to 63, as 0 would shift by the full 64 bits.
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

RandomSource::RandomSource(uint64_t seed) { Seed(seed); }

void RandomSource::Seed(uint64_t seed) {
    // SplitMix advances seed through its reference, so each word differs.
    for (auto& word : s_) word = SplitMix(seed);
}

uint64_t RandomSource::NextU64() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, because the span of two ints can overflow an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps the draw unbiased.
    const uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    uint64_t x;
    // For a span of 10 the limit ends in 610, and the top 6 draws are repeated.
    do {
        x = NextU64();
    } while (x >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(x % span));
}

// Dividing 24 bits by their maximum makes 1 reachable.
float RandomSource::Value() { return static_cast<float>(NextU64() >> 40) / static_cast<float>((1u << 24) - 1); }

double RandomSource::NextDouble() { return static_cast<double>(NextU64() >> 11) * 0x1.0p-53; }

float RandomSource::Range(float min, float max) { return min + (max - min) * Value(); }

RandomSource& Random::Global() {
    static RandomSource source;
    return source;
}

}  // namespace engine

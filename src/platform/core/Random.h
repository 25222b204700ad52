#pragma once
#include <cstdint>

namespace engine {

// A small, seedable generator (xoshiro256**) with our own mappings to ranges, so a seeded run gives the
// same numbers on every standard library.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0x5eed);
    void Seed(uint64_t seed);
    uint64_t NextU64();
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [min, max] (either order).
    float Range(float min, float max);
    // Uniform in [0, 1].
    float Value();
    // Uniform in [0, 1).
    double NextDouble();

private:
    uint64_t s_[4];
};

// The game's shared random source, seeded from the command line.
class Random {
public:
    static RandomSource& Global();
    static void Seed(uint64_t seed) { Global().Seed(seed); }
    static int Range(int minInclusive, int maxExclusive) { return Global().Range(minInclusive, maxExclusive); }
    static float Range(float min, float max) { return Global().Range(min, max); }
    static float Value() { return Global().Value(); }
};

}  // namespace engine

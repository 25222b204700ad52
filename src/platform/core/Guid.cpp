/*
 * Makes, prints and reads 16-byte ids from one random source shared with record ids. NewGuid takes
 * two 64-bit numbers from IdRandom and stamps the version and variant bits over them, so seeding
 * the source makes the ids that follow repeatable. ToString and Parse mirror each other, except
 * that Parse also takes upper-case digits.
 */
#include "platform/core/Guid.h"

#include <cstdio>
#include <random>

#include "platform/core/Random.h"

namespace engine {

namespace {
RandomSource& Source() {
    // Two draws of random_device fill the low and high halves of the 64-bit seed, as one draw
    // gives an unsigned int.
    static RandomSource source{std::random_device{}() ^ (static_cast<uint64_t>(std::random_device{}()) << 32)};
    return source;
}
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

uint64_t IdRandom::Next() { return Source().NextU64(); }
void IdRandom::SeedForTests(uint64_t seed) { Source().Seed(seed); }
void IdRandom::Reseed() {
    Source().Seed(std::random_device{}() ^ (static_cast<uint64_t>(std::random_device{}()) << 32));
}

Guid Guid::NewGuid() {
    Guid g;
    for (int half = 0; half < 2; ++half) {
        uint64_t bits = IdRandom::Next();
        for (int i = 0; i < 8; ++i) g.bytes[half * 8 + i] = static_cast<uint8_t>(bits >> (8 * i));
    }
    // Keeps the low four bits and sets the version: 0xab becomes 0x4b, so the third group starts
    // with '4'.
    g.bytes[6] = static_cast<uint8_t>((g.bytes[6] & 0x0f) | 0x40);
    // Sets the top two bits to 10: 0xff becomes 0xbf.
    g.bytes[8] = static_cast<uint8_t>((g.bytes[8] & 0x3f) | 0x80);
    return g;
}

bool Guid::IsEmpty() const {
    for (uint8_t b : bytes) {
        if (b) return false;
    }
    return true;
}

std::string Guid::ToString() const {
    std::string out;
    out.reserve(36);
    static const char* digits = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 15]);
    }
    return out;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    // 32 digits and 4 dashes; with the length fixed here, the reads below stay inside the text.
    if (text.size() != 36) return std::nullopt;
    Guid g;
    size_t pos = 0;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            if (text[pos++] != '-') return std::nullopt;
        }
        const int hi = Hex(text[pos]), lo = Hex(text[pos + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        g.bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
        pos += 2;
    }
    return g;
}

}  // namespace engine

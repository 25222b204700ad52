#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A random (version 4) globally unique id, written "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" in lower case.
struct Guid {
    std::array<uint8_t, 16> bytes{};

    static Guid NewGuid();
    static std::optional<Guid> Parse(std::string_view text);
    std::string ToString() const;
    bool IsEmpty() const;
    bool operator==(const Guid&) const = default;
};

// The source of ids that must not repeat across devices (GUIDs, record ids). Seeded from the operating
// system; tests can make it repeatable.
class IdRandom {
public:
    static uint64_t Next();
    static void SeedForTests(uint64_t seed);
    static void Reseed();  // back to an operating-system seed
};

}  // namespace engine

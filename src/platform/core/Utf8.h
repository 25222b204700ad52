#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Small UTF-8 walks for text editing: character boundaries, counts and clean-up.
class Utf8 {
public:
    // The byte after the character starting at `at` (the size at the end).
    static size_t Next(std::string_view text, size_t at);
    // The start of the character before `at` (0 at the start).
    static size_t Previous(std::string_view text, size_t at);
    // `at` moved back to the start of the character it falls in.
    static size_t Boundary(std::string_view text, size_t at);
    static size_t CharacterCount(std::string_view text);
    // Length as UTF-16 code units: a character past U+FFFF counts two.
    static size_t Utf16Length(std::string_view text);
    // Only well-formed characters, none below U+0020 nor U+007F; line breaks and tabs become spaces.
    static std::string SingleLine(std::string_view text);

private:
    // The length of the well-formed character at `at`, or 0.
    static size_t Sequence(std::string_view text, size_t at);
};

}  // namespace engine

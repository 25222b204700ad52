/*
 * Walks UTF-8 text by byte offset. Moving and counting only ask whether a byte is a continuation
 * byte, so they also get through malformed text, while SingleLine checks each character in full
 * with Sequence and drops what fails.
 */
#include "platform/core/Utf8.h"

#include <algorithm>

namespace engine {

namespace {
bool Continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
}  // namespace

// Requires at < text.size(), since the lead byte is read before any bounds check. Example: E2 82
// AC gives n = 3 and cp = 0x2, then 0x82, then 0x20AC.
size_t Utf8::Sequence(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char c = byte(at);
    size_t n = 0;
    char32_t cp = 0;
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) {
        n = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (at + n > text.size()) return 0;
    for (size_t i = 1; i < n; ++i) {
        if (!Continuation(byte(at + i))) return 0;
        cp = (cp << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    // kMin is indexed by length: C0 80 decodes to 0, below the two-byte minimum 0x80, and is
    // refused.
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

size_t Utf8::Next(std::string_view text, size_t at) {
    if (at >= text.size()) return text.size();
    // Steps at least one byte even from a stray continuation byte, so loops built on Next always
    // end.
    ++at;
    while (at < text.size() && Continuation(static_cast<unsigned char>(text[at])))
        ++at;
    return at;
}

size_t Utf8::Previous(std::string_view text, size_t at) {
    if (at == 0) return 0;
    at = std::min(at, text.size()) - 1;
    while (at > 0 && Continuation(static_cast<unsigned char>(text[at])))
        --at;
    return at;
}

size_t Utf8::Boundary(std::string_view text, size_t at) {
    if (at >= text.size()) return text.size();
    while (at > 0 && Continuation(static_cast<unsigned char>(text[at])))
        --at;
    return at;
}

size_t Utf8::CharacterCount(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); i = Next(text, i))
        ++n;
    return n;
}

size_t Utf8::Utf16Length(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); i = Next(text, i))
        n += static_cast<unsigned char>(text[i]) >= 0xF0 ? 2 : 1;
    return n;
}

std::string Utf8::SingleLine(std::string_view text) {
    std::string out;
    // Each character adds at most as many bytes as it had, so the output never outgrows this.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t n = Sequence(text, i);
        if (n == 0) {
            ++i;  // a stray byte is dropped
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n' || c == '\t') {
            // In a CR LF pair the CR has already written the space, so "a\r\nb" becomes "a b" with
            // a single one.
            if (!(c == '\n' && i > 0 && text[i - 1] == '\r')) out += ' ';
        } else if (c == '\r') {
            out += ' ';
        } else if (n > 1 || (c >= 0x20 && c != 0x7F)) {
            out.append(text.substr(i, n));
        }
        i += n;
    }
    return out;
}

}  // namespace engine

/*
 * Turns numbers and UTF-8 text into the tokens of the save text, and converts between UTF-8 and
 * code points. Both number writers first have the non-finite values written as words, then let
 * std::to_chars produce scientific digits and pass them to one shared layout routine. Strings are
 * copied in runs, and only the bytes that need an escape are handled singly. Nothing is kept
 * between calls.
 */
#include "persistence/SaveJsonText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace Utilities::Saves {

namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendUnit(std::string& out, uint32_t unit) {
    const char text[6] = {
        '\\', 'u', kHex[(unit >> 12) & 15], kHex[(unit >> 8) & 15], kHex[(unit >> 4) & 15], kHex[unit & 15]};
    out.append(text, 6);
}

// The escape of an ASCII byte, or 0 when it stands as it is.
char EscapeOf(unsigned char c) {
    switch (c) {
        case '"':
            return '"';
        case '\\':
            return '\\';
        case '\a':
            return 'a';
        case '\b':
            return 'b';
        case '\f':
            return 'f';
        case '\n':
            return 'n';
        case '\r':
            return 'r';
        case '\t':
            return 't';
        // The character '0', not the value 0, which would tell the caller that a NUL needs no
        // escape.
        case '\0':
            return '0';
        default:
            return 0;
    }
}

// Returns true once it has written the value, and the caller must then stop: std::to_chars gives
// such values no exponent, which AppendGeneral relies on finding.
bool NonFinite(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
        return true;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    return false;
}

// Lays out a number given in scientific form ("-1.2345e+17", "1e-05", as std::to_chars writes it)
// in the general form of at most 15 significant digits the saves use.
void AppendGeneral(std::string& out, std::string_view scientific) {
    size_t i = 0;
    const bool negative = scientific[0] == '-';
    if (negative) ++i;
    char digits[32];
    size_t count = 0;
    for (; i < scientific.size() && scientific[i] != 'e'; ++i) {
        if (scientific[i] != '.') digits[count++] = scientific[i];
    }
    // The exponent: 'e', a sign, two or three digits.
    const bool negativeExponent = scientific[i + 1] == '-';
    int exponent = 0;
    for (size_t k = i + 2; k < scientific.size(); ++k)
        exponent = exponent * 10 + (scientific[k] - '0');
    if (negativeExponent) exponent = -exponent;
    // Doubles arrive with all 15 digits, so 0.5 comes as 5.00000000000000e-01 and shrinks to one
    // digit. The first digit stays so that zero is still recognised below.
    while (count > 1 && digits[count - 1] == '0')
        --count;
    if (negative) out += '-';
    // The sign is already out, so a negative zero becomes -0.0.
    if (count == 1 && digits[0] == '0') {
        out += "0.0";
        return;
    }
    // Exponents from -4 to 14 are laid out in full: 1e14 becomes 100000000000000.0, while 1e15
    // becomes 1E+15.
    if (exponent >= 15 || exponent < -4) {
        out += digits[0];
        if (count > 1) {
            out += '.';
            out.append(digits + 1, count - 1);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) out += '0';
        SaveJsonText::AppendInteger(out, magnitude);
        return;
    }
    // 2.5e-03 has the digits 25 and the exponent -3, so two zeros go before them: 0.0025.
    if (exponent < 0) {
        out += "0.";
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out.append(digits, count);
        return;
    }
    // The number of digits before the point. 1.5e+03 has 4 and is filled up to 1500.0; 1.2345e+02
    // has 3 and splits into 123.45.
    const size_t whole = static_cast<size_t>(exponent) + 1;
    if (count <= whole) {
        out.append(digits, count);
        out.append(whole - count, '0');
        out += ".0";
    } else {
        out.append(digits, whole);
        out += '.';
        out.append(digits + whole, count - whole);
    }
}

}  // namespace

void SaveJsonText::AppendString(std::string& out, std::string_view utf8) {
    out += '"';
    const char* p = utf8.data();
    const char* end = p + utf8.size();
    while (p < end) {
        // Copy the run that needs nothing.
        const char* run = p;
        while (p < end) {
            const auto c = static_cast<unsigned char>(*p);
            if (c >= 0x80 || EscapeOf(c) != 0) break;
            ++p;
        }
        out.append(run, p);
        if (p == end) break;
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x80) {
            out += '\\';
            out += EscapeOf(c);
            ++p;
            continue;
        }
        const char32_t cp = DecodeUtf8(p, end);
        if (cp >= 0x10000) {
            // Above U+FFFF a character takes two UTF-16 units: U+1F600 leaves 0xF600, which splits
            // into 0xD83D and 0xDE00.
            const uint32_t v = static_cast<uint32_t>(cp) - 0x10000;
            AppendUnit(out, 0xD800 + (v >> 10));
            AppendUnit(out, 0xDC00 + (v & 0x3FF));
        } else {
            AppendUnit(out, static_cast<uint32_t>(cp));
        }
    }
    out += '"';
}

void SaveJsonText::AppendDouble(std::string& out, double value) {
    if (NonFinite(out, value)) return;
    char buffer[40];
    // One digit before the point and 14 after make 15. A double that needs 16 or 17 is rounded:
    // 0.1 + 0.2 is written as 0.3.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    AppendGeneral(out, std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

void SaveJsonText::AppendFloat(std::string& out, float value) {
    if (NonFinite(out, value)) return;
    // The shortest digits that give the float back have at most 9 significant digits, so laying them
    // out as a 15-digit double changes none of them.
    char buffer[40];
    // The value must still be a float here: 0.1f gives 1e-01, but widened to double first it would
    // give the digits of 0.10000000149011612.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    AppendGeneral(out, std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

// A valid U+FFFD in the input moves p by three bytes and an invalid byte by one, which is how
// SaveJsonTree tells them apart. The bytes E2 82 AC build up 0x2, 0x82, then 0x20AC.
char32_t SaveJsonText::DecodeUtf8(const char*& p, const char* end) {
    const auto b0 = static_cast<unsigned char>(*p);
    if (b0 < 0x80) {
        ++p;
        return b0;
    }
    int length;
    char32_t cp;
    char32_t minimum;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2, cp = b0 & 0x1F, minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3, cp = b0 & 0x0F, minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4, cp = b0 & 0x07, minimum = 0x10000;
    } else {
        // Stray continuation bytes, 0xC0 and 0xC1, which could only start overlong forms, and
        // leads above 0xF4 end up here.
        ++p;
        return 0xFFFD;
    }
    if (end - p < length) {
        ++p;
        return 0xFFFD;
    }
    for (int i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(p[i]);
        if ((b & 0xC0) != 0x80) {
            ++p;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    if (cp < minimum || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        ++p;
        return 0xFFFD;
    }
    p += length;
    return cp;
}

// Does not check its input: a surrogate would come out as three bytes that DecodeUtf8 refuses, so
// it must be replaced before the call.
void SaveJsonText::AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace Utilities::Saves

/*
 * Cuts a text into display name, user and host and tests the last two byte by byte. TryParse peels
 * off an optional `name <...>` wrapper, splits at the last '@', then asks DotAtom or QuotedString
 * about the user and Host about the rest. The helpers look at views into the caller's text and
 * allocate nothing.
 */
#include "platform/core/MailAddress.h"

#include <cstring>

namespace engine {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

bool AtomChar(unsigned char c) {
    if (c >= 0x80) return true;  // characters past ASCII (internationalised addresses)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    // strchr also matches the terminating zero of its list, so a zero byte has to be ruled out
    // first.
    return c != 0 && std::strchr("!#$%&'*+-/=?^_`{|}~", c) != nullptr;
}

bool DotAtom(std::string_view s) {
    if (s.empty() || s.front() == '.' || s.back() == '.') return false;
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == '.') {
            // Reading i - 1 is in range: a leading dot was refused above, so i is at least 1 here.
            if (s[i - 1] == '.') return false;
        } else if (!AtomChar(c)) {
            return false;
        }
    }
    return true;
}

bool QuotedString(std::string_view s) {
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return false;
    for (size_t i = 1; i + 1 < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == '\\') {
            // Skips the escaped character, which may be a quote. If that lands on the last quote,
            // the string was never closed: in `"a\"` i goes from 2 to 3, and 3 + 1 reaches the
            // size of 4.
            if (++i + 1 >= s.size()) return false;
        } else if (c == '"' || c < 0x20 || c == 0x7F) {
            return false;
        }
    }
    return true;
}

bool Label(std::string_view s) {
    // The limit counts bytes, so a character past ASCII uses up several in UTF-8.
    if (s.empty() || s.size() > 63 || s.front() == '-' || s.back() == '-') return false;
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (!(c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '-'))
            return false;
    }
    return true;
}

bool Host(std::string_view s) {
    if (s.size() >= 2 && s.front() == '[' && s.back() == ']') {
        for (const char c : s.substr(1, s.size() - 2)) {
            if (c == '[' || c == ']' || c == '\\' || static_cast<unsigned char>(c) < 0x21) return false;
        }
        return s.size() > 2;
    }
    if (s.empty() || s.size() > 253) return false;
    size_t start = 0;
    while (true) {
        const size_t dot = s.find('.', start);
        // A doubled or trailing dot yields an empty label, which Label refuses.
        if (!Label(s.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start)))
            return false;
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}
}  // namespace

std::optional<MailAddress> MailAddress::TryParse(std::string_view text) {
    MailAddress out;
    std::string_view s = Trim(text);
    if (!s.empty() && s.back() == '>') {
        const size_t open = s.rfind('<');
        if (open == std::string_view::npos) return std::nullopt;
        std::string_view name = Trim(s.substr(0, open));
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
            name = name.substr(1, name.size() - 2);
        out.displayName = std::string(name);
        // For `Ada <a@b>` open is 4 and the size 9, leaving 3 characters from index 5: `a@b`.
        s = s.substr(open + 1, s.size() - open - 2);
    }
    // The last '@' is the separator, since a quoted user may contain one itself.
    const size_t at = s.rfind('@');
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view user = s.substr(0, at), host = s.substr(at + 1);
    if (!(DotAtom(user) || QuotedString(user)) || !Host(host)) return std::nullopt;
    out.user = std::string(user);
    out.host = std::string(host);
    return out;
}

}  // namespace engine

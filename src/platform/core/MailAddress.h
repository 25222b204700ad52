#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A parsed mail address: "user@host", optionally with a display name ("Ada <ada@example.org>").
// The user part is a dot-atom (letters, digits, !#$%&'*+-/=?^_`{|}~ and characters past ASCII, dots
// neither first, last nor doubled) or a quoted string; the host is dot-separated labels of letters,
// digits and inner hyphens, or an address literal in brackets.
struct MailAddress {
    std::string displayName;
    std::string user;
    std::string host;

    std::string Address() const { return user + "@" + host; }
    // None for anything that is not one address.
    static std::optional<MailAddress> TryParse(std::string_view text);
};

}  // namespace engine

/*
 * Delays actions on a component and searches text without regard to case or accents. ExecuteLater
 * wraps the action in a Later coroutine and hands it to the component to start. SearchCompare
 * trims the search, then passes both texts through ToLower and RemoveAccents so that they are
 * compared as plain ASCII. Trim and ToLower both read UTF-8 through ForEachCodePoint.
 */
#include "app/ComponentExtensions.h"

#include <cstdlib>
#include <utility>

#include <utf8proc.h>

namespace {

const utf8proc_uint8_t* Bytes(std::string_view text) {
    return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

bool IsWhiteSpace(utf8proc_int32_t c) {
    if (c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85) return true;
    const utf8proc_category_t category = utf8proc_category(c);
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL ||
           category == UTF8PROC_CATEGORY_ZP;
}

// Calls visit(codePoint, offset, length) for each code point; invalid bytes are skipped one by one.
template <class F>
void ForEachCodePoint(std::string_view text, F&& visit) {
    size_t i = 0;
    while (i < text.size()) {
        utf8proc_int32_t c = 0;
        const utf8proc_ssize_t n =
            utf8proc_iterate(Bytes(text) + i, static_cast<utf8proc_ssize_t>(text.size() - i), &c);
        // A negative result marks an invalid sequence. Moving on by one byte lets the scan pick up
        // at the next valid one and keeps the loop from standing still.
        if (n <= 0) {
            ++i;
            continue;
        }
        visit(c, i, static_cast<size_t>(n));
        i += static_cast<size_t>(n);
    }
}

// Lower case by the Unicode tables, the same in every locale.
std::string ToLower(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    ForEachCodePoint(text, [&](utf8proc_int32_t c, size_t, size_t) {
        // Four bytes is the longest UTF-8 form of a code point.
        utf8proc_uint8_t buffer[4];
        const utf8proc_ssize_t n = utf8proc_encode_char(utf8proc_tolower(c), buffer);
        out.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(n));
    });
    return out;
}

std::string_view Trim(std::string_view text) {
    // The two start crossed, so blank text leaves them that way and gives an empty view. For "
    // cafe", begin becomes 2 and end 6.
    size_t begin = text.size(), end = 0;
    ForEachCodePoint(text, [&](utf8proc_int32_t c, size_t offset, size_t length) {
        if (IsWhiteSpace(c)) return;
        begin = std::min(begin, offset);
        end = offset + length;
    });
    return begin < end ? text.substr(begin, end - begin) : std::string_view();
}

}  // namespace

// The action is taken by value so that the coroutine frame owns it during the wait; a reference
// could dangle once the caller has returned.
engine::Routine ComponentExtensions::Later(std::function<void()> action, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (action) action();
}

engine::Routine ComponentExtensions::Later(std::function<void()> action, engine::Wait wait) {
    co_await std::move(wait);
    if (action) action();
}

void ComponentExtensions::ExecuteLater(engine::Component& component, std::function<void()> action,
                                       float seconds) {
    component.StartRoutine(Later(std::move(action), seconds));
}

void ComponentExtensions::ExecuteLater(engine::Component& component, std::function<void()> action,
                                       engine::Wait wait) {
    component.StartRoutine(Later(std::move(action), std::move(wait)));
}

std::string ComponentExtensions::RemoveAccents(std::string_view text) {
    utf8proc_uint8_t* decomposed = nullptr;
    // The length is passed because a view need not end in a null byte. The library allocates the
    // result, so this function must free it once the ASCII bytes are copied out.
    const utf8proc_ssize_t n =
        utf8proc_map(Bytes(text), static_cast<utf8proc_ssize_t>(text.size()), &decomposed,
                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPAT | UTF8PROC_DECOMPOSE));
    // Text that is not valid UTF-8 is not decomposed; its ASCII bytes are still kept.
    std::string_view source = text;
    if (n >= 0 && decomposed)
        source = std::string_view(reinterpret_cast<const char*>(decomposed), static_cast<size_t>(n));
    std::string ascii;
    ascii.reserve(source.size());
    for (char c : source) {
        // In UTF-8 each byte of a non-ASCII code point is 0x80 or above, so this test drops such
        // code points whole: "é" decomposes to "e" and a combining accent, and just the "e" stays.
        if (static_cast<unsigned char>(c) < 0x80) ascii.push_back(c);
    }
    std::free(decomposed);
    return ascii;
}

bool ComponentExtensions::SearchCompare(std::string_view text, std::string_view search) {
    const std::string_view trimmed = Trim(search);
    if (trimmed.empty()) return true;
    const std::string haystack = RemoveAccents(ToLower(text));
    const std::string needle = RemoveAccents(ToLower(trimmed));
    return haystack.find(needle) != std::string::npos;
}

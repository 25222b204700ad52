/*
 * Reads a whole save text in the constructor, by recursive descent, into one vector of nodes that
 * later lookups walk by index. ParseValue adds a node, hands strings, numbers and words to their
 * own parsers and calls itself for the contents of lists and objects. They share the read position
 * at_, which each leaves just past what it consumed. A value's end is set once its subtree is
 * complete, so a reader can step over it without visiting its insides. A parse error throws out of
 * the constructor, so no half-read tree is left to use.
 */
#include "persistence/SaveJsonTree.h"

#include <algorithm>
#include <array>

#include "persistence/SaveFormatError.h"
#include "persistence/SaveJsonText.h"

namespace Utilities::Saves {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

SaveJsonTree::SaveJsonTree(std::string_view text) : source_(text) {
    // Also keeps the offsets and node indexes within the 32 bits a Node gives them.
    if (text.size() > MaxTextBytes) Fail("the text is longer than a save may be");
    // Skipped by moving at_ rather than by cutting the view, so byte offsets still count the mark.
    if (source_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
    // A guess of one node per six bytes, so 600 bytes reserve 104; the vector still grows when
    // there are more. The cap keeps a long text from reserving more than 65536 up front.
    nodes_.reserve(std::min<size_t>(text.size() / 6 + 4, 1u << 16));
    ParseValue(0);
    SkipSpace();
    if (at_ != source_.size()) Fail("unexpected text after the end");
}

const char* SaveJsonTree::KindName(Kind kind) {
    switch (kind) {
        case Kind::Null:
            return "null";
        case Kind::False:
        case Kind::True:
            return "true or false";
        case Kind::Number:
            return "a number";
        case Kind::String:
            return "a text";
        case Kind::Array:
            return "a list";
        case Kind::Object:
            return "an object";
    }
    return "?";
}

// For {"a":[1,2],"b":3} the object is node 0, the key a is 1, its list 2 to 4, the key b 5 and its
// value 6; NextMember(1) reads the end of node 2, which is 5. Needs an Object node: in a list the
// elements would be taken for keys.
uint32_t SaveJsonTree::Member(uint32_t object, std::string_view name) const {
    const uint32_t end = nodes_[object].end;
    for (uint32_t key = FirstMember(object); key < end; key = NextMember(key)) {
        if (Text(key) == name) return key + 1;
    }
    return None;
}

void SaveJsonTree::SkipSpace() {
    while (at_ < source_.size()) {
        const char c = source_[at_];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
        ++at_;
    }
}

void SaveJsonTree::Fail(const char* what) const {
    // at_ is where parsing stopped; for a repeated name that is just past the object's closing
    // brace.
    throw SaveFormatError(std::string("save text: ") + what + " (at byte " + std::to_string(at_) + ")");
}

void SaveJsonTree::ParseValue(uint32_t depth) {
    SkipSpace();
    if (at_ >= source_.size()) Fail("the text ends early");
    // An index and not a reference, because parsing the contents adds nodes and may move the
    // vector's storage.
    const auto index = static_cast<uint32_t>(nodes_.size());
    nodes_.push_back(Node{Kind::Null, false, 0, 0, static_cast<uint32_t>(at_), 0, 0});
    const char c = source_[at_];
    if (c == '{' || c == '[') {
        // Bounds the recursion. The root has depth 0, so 64 lists or objects inside one another
        // pass and a 65th fails.
        if (depth >= MaxDepth) Fail("the text is nested too deeply");
        const bool object = c == '{';
        const char close = object ? '}' : ']';
        nodes_[index].kind = object ? Kind::Object : Kind::Array;
        ++at_;
        SkipSpace();
        uint32_t count = 0;
        // Only an empty list or object may close here. After a comma the loop demands another
        // value or name, so [1,] fails.
        if (at_ < source_.size() && source_[at_] == close) {
            ++at_;
        } else {
            while (true) {
                if (object) {
                    SkipSpace();
                    if (at_ >= source_.size()) Fail("the text ends early");
                    if (source_[at_] != '"') Fail("expected a member name");
                    // The key goes in right before its value, which therefore sits at key + 1, as
                    // Member and NextMember expect.
                    nodes_.push_back(Node{Kind::String, false, 0, 0, static_cast<uint32_t>(at_), 0, 0});
                    ParseString(static_cast<uint32_t>(nodes_.size() - 1));
                    SkipSpace();
                    if (at_ >= source_.size() || source_[at_] != ':') Fail("expected ':'");
                    ++at_;
                }
                ParseValue(depth + 1);
                ++count;
                SkipSpace();
                if (at_ >= source_.size()) Fail("the text ends early");
                if (source_[at_] == ',') {
                    ++at_;
                    continue;
                }
                if (source_[at_] != close) Fail(object ? "expected ',' or '}'" : "expected ',' or ']'");
                ++at_;
                break;
            }
        }
        nodes_[index].count = count;
        nodes_[index].end = static_cast<uint32_t>(nodes_.size());
        // Must follow the two assignments above, since the check relies on count and end.
        if (object) CheckUniqueKeys(index);
        return;
    }
    if (c == '"') {
        ParseString(index);
    } else if (c == 't') {
        ParseWord("true", Kind::True);
    } else if (c == 'f') {
        ParseWord("false", Kind::False);
    } else if (c == 'n') {
        ParseWord("null", Kind::Null);
    } else if (c == '-' || IsDigit(c) || c == 'N' || c == 'I') {
        ParseNumber(index);
    } else {
        Fail("unexpected character");
    }
    nodes_[index].end = index + 1;
}

// Writes to the last node, so it must run before anything is added after the value's own. A longer
// word such as truex passes here and fails in the caller, which expects a comma, a close or the
// end.
void SaveJsonTree::ParseWord(std::string_view word, Kind kind) {
    if (source_.substr(at_, word.size()) != word) Fail("unexpected word");
    nodes_.back().kind = kind;
    at_ += word.size();
}

// Checks the form and keeps the token as written, without converting it, so the size of the number
// is not checked here.
void SaveJsonTree::ParseNumber(uint32_t index) {
    const size_t start = at_;
    auto word = [&](std::string_view w) {
        if (source_.substr(at_, w.size()) != w) Fail("malformed number");
        at_ += w.size();
    };
    if (source_[at_] == 'N') {
        word("NaN");
    } else {
        if (source_[at_] == '-') ++at_;
        if (at_ < source_.size() && source_[at_] == 'I') {
            word("Infinity");
        } else {
            if (at_ >= source_.size() || !IsDigit(source_[at_])) Fail("malformed number");
            // A leading zero ends the whole part: in 012 the 1 is left over and the caller rejects
            // it.
            if (source_[at_] == '0') {
                ++at_;
            } else {
                while (at_ < source_.size() && IsDigit(source_[at_]))
                    ++at_;
            }
            if (at_ < source_.size() && source_[at_] == '.') {
                ++at_;
                if (at_ >= source_.size() || !IsDigit(source_[at_])) Fail("malformed number");
                while (at_ < source_.size() && IsDigit(source_[at_]))
                    ++at_;
            }
            if (at_ < source_.size() && (source_[at_] == 'e' || source_[at_] == 'E')) {
                ++at_;
                if (at_ < source_.size() && (source_[at_] == '+' || source_[at_] == '-')) ++at_;
                if (at_ >= source_.size() || !IsDigit(source_[at_])) Fail("malformed number");
                while (at_ < source_.size() && IsDigit(source_[at_]))
                    ++at_;
            }
        }
    }
    Node& node = nodes_[index];
    node.kind = Kind::Number;
    node.textOffset = static_cast<uint32_t>(start);
    node.textLength = static_cast<uint32_t>(at_ - start);
}

// Tries first to keep the string as a view of the source; at the first backslash or invalid byte
// it copies what came before into decoded_ and goes on there piece by piece. An unclosed string
// falls through to the second loop, which reports it.
void SaveJsonTree::ParseString(uint32_t index) {
    ++at_;  // the opening quote
    const size_t start = at_;
    const char* const end = source_.data() + source_.size();
    // Most texts need no decoding: they stay views of the source.
    while (at_ < source_.size()) {
        const auto c = static_cast<unsigned char>(source_[at_]);
        if (c == '"') {
            Node& node = nodes_[index];
            node.kind = Kind::String;
            node.textOffset = static_cast<uint32_t>(start);
            node.textLength = static_cast<uint32_t>(at_ - start);
            ++at_;
            return;
        }
        if (c == '\\') break;
        if (c < 0x80) {
            ++at_;
            continue;
        }
        const char* p = source_.data() + at_;
        const char32_t cp = SaveJsonText::DecodeUtf8(p, end);
        // A genuine U+FFFD takes three bytes and stays in the view; only a replaced byte moves p
        // by one.
        if (cp == 0xFFFD && p == source_.data() + at_ + 1) break;  // invalid: decode it below
        at_ = static_cast<size_t>(p - source_.data());
    }
    // All decoded strings share this buffer. Nodes keep an offset into it, since later strings can
    // move its storage.
    const size_t offset = decoded_.size();
    decoded_.append(source_.substr(start, at_ - start));
    while (true) {
        if (at_ >= source_.size()) Fail("a text is not closed");
        const auto c = static_cast<unsigned char>(source_[at_]);
        if (c == '"') {
            ++at_;
            break;
        }
        if (c < 0x80 && c != '\\') {
            decoded_ += static_cast<char>(c);
            ++at_;
            continue;
        }
        if (c >= 0x80) {
            const char* p = source_.data() + at_;
            SaveJsonText::AppendUtf8(decoded_, SaveJsonText::DecodeUtf8(p, end));
            at_ = static_cast<size_t>(p - source_.data());
            continue;
        }
        ++at_;  // the backslash
        if (at_ >= source_.size()) Fail("a text is not closed");
        const char e = source_[at_++];
        switch (e) {
            case '"':
                decoded_ += '"';
                break;
            case '\\':
                decoded_ += '\\';
                break;
            case '/':
                decoded_ += '/';
                break;
            case 'a':
                decoded_ += '\a';
                break;
            case 'b':
                decoded_ += '\b';
                break;
            case 'f':
                decoded_ += '\f';
                break;
            case 'n':
                decoded_ += '\n';
                break;
            case 'r':
                decoded_ += '\r';
                break;
            case 't':
                decoded_ += '\t';
                break;
            case '0':
                decoded_ += '\0';
                break;
            case 'u': {
                auto unit = [&]() -> uint32_t {
                    if (source_.size() - at_ < 4) Fail("malformed \\u escape");
                    uint32_t v = 0;
                    for (int i = 0; i < 4; ++i) {
                        const int h = HexValue(source_[at_ + i]);
                        if (h < 0) Fail("malformed \\u escape");
                        v = v * 16 + static_cast<uint32_t>(h);
                    }
                    at_ += 4;
                    return v;
                };
                uint32_t cp = unit();
                // A high surrogate followed by another escape may be a pair: 0xD83D and 0xDE00
                // give 0x10000 + 0xF400 + 0x200, which is U+1F600.
                if (cp >= 0xD800 && cp <= 0xDBFF && source_.substr(at_, 2) == "\\u") {
                    const size_t back = at_;
                    at_ += 2;
                    const uint32_t low = unit();
                    if (low >= 0xDC00 && low <= 0xDFFF) {
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else {
                        at_ = back;  // a lone high surrogate; the next escape stands alone
                    }
                }
                // What is left in this range is a lone surrogate, which has no valid UTF-8 form.
                if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
                SaveJsonText::AppendUtf8(decoded_, cp);
                break;
            }
            default:
                Fail("unknown escape in a text");
        }
    }
    Node& node = nodes_[index];
    node.kind = Kind::String;
    node.decoded = true;
    node.textOffset = static_cast<uint32_t>(offset);
    node.textLength = static_cast<uint32_t>(decoded_.size() - offset);
}

void SaveJsonTree::CheckUniqueKeys(uint32_t object) {
    const uint32_t count = nodes_[object].count;
    if (count < 2) return;
    const uint32_t end = nodes_[object].end;
    // Up to 16 names are compared pair by pair, at most 120 comparisons, without allocating.
    if (count <= 16) {
        std::array<std::string_view, 16> keys;
        uint32_t n = 0;
        for (uint32_t key = FirstMember(object); key < end; key = NextMember(key)) {
            const std::string_view name = Text(key);
            for (uint32_t i = 0; i < n; ++i) {
                if (keys[i] == name) Fail("a member name appears twice in an object");
            }
            keys[n++] = name;
        }
        return;
    }
    std::vector<std::string_view> keys;
    keys.reserve(count);
    for (uint32_t key = FirstMember(object); key < end; key = NextMember(key))
        keys.push_back(Text(key));
    // Sorting brings equal names side by side; only the views move, so the nodes keep document
    // order.
    std::sort(keys.begin(), keys.end());
    if (std::adjacent_find(keys.begin(), keys.end()) != keys.end())
        Fail("a member name appears twice in an object");
}

}  // namespace Utilities::Saves

#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Utilities::Saves {

// The save text parsed into a flat tree of nodes, strictly: a malformed text, a duplicate member
// name, nesting deeper than MaxDepth or a text longer than MaxTextBytes throws SaveFormatError. Beyond
// standard JSON it accepts what the save writer writes: the escapes \a and \0, raw control
// characters in strings, and NaN, Infinity and -Infinity as numbers. Whitespace between tokens and a
// leading UTF-8 byte-order mark are accepted. Invalid UTF-8 and lone surrogates read as U+FFFD.
class SaveJsonTree {
public:
    static constexpr uint32_t MaxDepth = 64;
    static constexpr size_t MaxTextBytes = 8u << 20;
    static constexpr uint32_t None = UINT32_MAX;

    enum class Kind : uint8_t { Null, False, True, Number, String, Array, Object };

    // Nodes in document order. An object's members follow it as (key string node, value subtree)
    // pairs; an array's elements follow it.
    struct Node {
        Kind kind;
        bool decoded;    // String: the text lives in the decoded buffer, not the source
        uint32_t end;    // one past this node's subtree
        uint32_t count;  // Array: elements; Object: members
        uint32_t pos;    // byte offset in the source
        uint32_t textOffset;
        uint32_t textLength;
    };

    // Keeps a view of `text`, which must outlive the tree.
    explicit SaveJsonTree(std::string_view text);

    const Node& At(uint32_t index) const { return nodes_[index]; }
    Kind KindOf(uint32_t index) const { return nodes_[index].kind; }
    // String: the decoded text; Number: the token as written.
    std::string_view Text(uint32_t index) const {
        const Node& n = nodes_[index];
        return (n.decoded ? std::string_view(decoded_) : source_).substr(n.textOffset, n.textLength);
    }
    // Members of an object: the first key, and the key after `key`.
    static uint32_t FirstMember(uint32_t object) { return object + 1; }
    uint32_t NextMember(uint32_t key) const { return nodes_[key + 1].end; }
    // The value of the member named `name`, or None.
    uint32_t Member(uint32_t object, std::string_view name) const;
    static const char* KindName(Kind kind);

private:
    void ParseValue(uint32_t depth);
    void ParseString(uint32_t index);
    void ParseNumber(uint32_t index);
    void ParseWord(std::string_view word, Kind kind);
    void CheckUniqueKeys(uint32_t object);
    void SkipSpace();
    [[noreturn]] void Fail(const char* what) const;

    std::string_view source_;
    size_t at_ = 0;
    std::string decoded_;
    std::vector<Node> nodes_;
};

}  // namespace Utilities::Saves

#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/nrbf/Format.h"

namespace engine::nrbf {

// The byte-level half of the writer: records, object ids and runs of nulls, in the order and with the
// numbering a .NET binary formatter uses, so that the same objects give the same bytes.
class StreamWriter {
public:
    // What makes two places hold "the same object": strings are the same when their text is; every
    // other object is one place in memory (`kind` keeps a list apart from its item array).
    struct Identity {
        enum class Kind : uint8_t { Object, List, ListItems, EmptyListItems, Array, String, Library };
        Kind kind;
        const void* address = nullptr;
        std::string text;
        auto operator<=>(const Identity&) const = default;
    };
    struct MemberDecl {
        std::string name;
        TypeInfo type;
    };

    // The id of an object and whether it was met now for the first time. As in .NET, every look-up
    // uses up an id number, unless it asks for the object it asked for just before.
    std::pair<int32_t, bool> IdOf(Identity identity);
    // A structure written inline gets a negative id of its own and uses up its number.
    int32_t NextStructId() { return -(currentId_++); }

    void Header(int32_t rootId);
    void Library(int32_t id, std::string_view identity);
    // A class record: the full record with member names and types the first time a class name is
    // written, afterwards a short record pointing back at that first one.
    void ClassRecord(int32_t id, std::string_view className, bool systemClass,
                     const std::vector<MemberDecl>& members, int32_t libraryId);
    void String(int32_t id, std::string_view text);
    void Reference(int32_t id);
    void Null();
    // A fixed-size primitive's raw bytes.
    void Primitive(PrimitiveType type, uint64_t bits);
    // A Char as its UTF-8 bytes; half of a surrogate pair has none, as in .NET (NrbfError).
    void Char(char16_t c);
    // A Decimal as its text.
    void DecimalText(std::string_view text);
    void ArraySinglePrimitive(int32_t id, int32_t length, PrimitiveType type);
    void ArraySingleString(int32_t id, int32_t length);
    void BinaryArray(int32_t id, int32_t length, const TypeInfo& elementType);
    // Null array items are held back and written as one run before the next item or at the array's end.
    void NullItem() { ++pendingNulls_; }
    void FlushNulls();
    void MessageEnd();

    std::string Take() { return std::move(bytes_); }

private:
    void Byte(uint8_t b) { bytes_.push_back(static_cast<char>(b)); }
    void Int32(int32_t v);
    void Text(std::string_view text);
    void Type(const TypeInfo& type, bool extra);

    std::string bytes_;
    int32_t currentId_ = 1;
    std::optional<Identity> previous_;
    int32_t previousId_ = 0;
    std::map<Identity, int32_t> ids_;
    std::map<std::string, int32_t, std::less<>> classIds_;
    int32_t pendingNulls_ = 0;
};

}  // namespace engine::nrbf

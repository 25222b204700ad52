#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/nrbf/Format.h"

namespace engine::nrbf {

// One stream read into its objects, before anything is made of them: strings, class instances and
// arrays by id, with every count, id and reference checked. Reading stops at the message end; the bytes
// after it are not looked at. Throws NrbfError on anything malformed or over a limit.
class StreamGraph {
public:
    struct Limits {
        // Member values and array slots over the whole stream (a run of nulls counts each slot).
        size_t maxSlots = size_t{1} << 20;
        // Objects written inside other objects, and objects reached through other objects.
        int maxDepth = 64;
    };

    struct Value {
        enum class Kind : uint8_t { Null, Primitive, Reference };
        Kind kind = Kind::Null;
        PrimitiveType primitive = PrimitiveType::None;
        uint64_t bits = 0;  // a primitive's little-endian bytes (a Char's code point; a Decimal's text index)
        int32_t id = 0;     // a reference's target
    };

    struct ClassInfo {
        std::string name;
        std::vector<std::string> memberNames;
        std::vector<TypeInfo> memberTypes;
        bool systemClass = false;
        int32_t libraryId = 0;
    };

    struct Object {
        enum class Kind : uint8_t { String, Class, Array };
        Kind kind = Kind::String;
        std::string text;           // String
        size_t classIndex = 0;      // Class
        TypeInfo elementType;       // Array
        std::vector<Value> values;  // Class: one per member; Array: one per slot
    };

    static StreamGraph Parse(std::string_view bytes, const Limits& limits);
    static StreamGraph Parse(std::string_view bytes) { return Parse(bytes, Limits{}); }

    int32_t RootId() const { return rootId_; }
    const Limits& GetLimits() const { return limits_; }
    // Every reference in a parsed graph points at an object, so this fails only for ids from elsewhere.
    const Object& Get(int32_t id) const;
    const ClassInfo& ClassOf(const Object& object) const { return classes_[object.classIndex]; }
    // The text of a Decimal value (its `bits`).
    const std::string& DecimalText(uint64_t index) const { return decimals_.at(index); }

private:
    friend class StreamParser;
    int32_t rootId_ = 0;
    Limits limits_;
    std::unordered_map<int32_t, Object> objects_;
    std::vector<ClassInfo> classes_;
    std::vector<std::string> decimals_;
};

// "System.Collections.Generic.List`1[[Sample.Saves.Pair, gen, ...]]" -> "Sample.Saves.Pair"; empty for a
// name that is not a generic list.
std::string_view ListElementName(std::string_view className);

}  // namespace engine::nrbf

/*
 * Reads a binary formatter stream front to back in one pass and builds a StreamGraph of strings,
 * class instances and arrays keyed by id. Parse hands the bytes and an empty graph to a
 * StreamParser, whose Run checks the header and then takes top-level records until the message
 * end. ReadObject and ReadValue call each other for objects written inside others: the inner
 * object is stored under its own id and the parent keeps a reference to it. Ids, slot counts and
 * depth are checked as the bytes are consumed, references after the last record, because they may
 * point forward.
 */
#include "platform/nrbf/StreamGraph.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "platform/nrbf/NrbfError.h"

namespace engine::nrbf {

namespace {

// Checked before a byte is cast to PrimitiveType, so that later code meets only the codes 1 to 16
// without 4.
bool IsKnownPrimitive(uint8_t code) {
    return code >= 1 && code <= 16 && code != 4;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF. Returns the length of the
// sequence starting at `s[0]`, or 0 when it is not valid.
size_t Utf8SequenceLength(std::string_view s, uint32_t* codePoint) {
    // The caller passes at least one byte. For E2 82 AC the lead byte gives 2, the next makes 0x82
    // and the last 0x20AC, with a length of 3.
    const auto b0 = static_cast<uint8_t>(s[0]);
    size_t n;
    uint32_t cp;
    if (b0 < 0x80) {
        if (codePoint) *codePoint = b0;
        // The bytes C0 and C1 could only begin overlong two-byte forms, so they fall through to
        // the 0 below, as do stray continuation bytes and everything above F4.
        return 1;
    } else if (b0 >= 0xc2 && b0 <= 0xdf) {
        n = 2;
        cp = b0 & 0x1f;
    } else if (b0 >= 0xe0 && b0 <= 0xef) {
        n = 3;
        cp = b0 & 0x0f;
    } else if (b0 >= 0xf0 && b0 <= 0xf4) {
        n = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    if (s.size() < n) return 0;
    for (size_t i = 1; i < n; ++i) {
        const auto b = static_cast<uint8_t>(s[i]);
        if ((b & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3f);
    }
    // The lead byte alone does not settle these cases: E0 80 80 decodes to 0, below the 0x800
    // where three-byte forms begin, and ED A0 80 decodes to the surrogate 0xD800.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10ffff)) ||
        (cp >= 0xd800 && cp <= 0xdfff)) {
        return 0;
    }
    if (codePoint) *codePoint = cp;
    return n;
}

bool IsValidUtf8(std::string_view s) {
    while (!s.empty()) {
        const size_t n = Utf8SequenceLength(s, nullptr);
        if (n == 0) return false;
        s.remove_prefix(n);
    }
    return true;
}

}  // namespace

// The result is a view into `className` and lives no longer than its characters. Without a comma,
// find gives npos and the whole inner text is returned.
std::string_view ListElementName(std::string_view className) {
    if (!className.starts_with(kListPrefix) || !className.ends_with(kListSuffix)) return {};
    std::string_view inner =
        className.substr(kListPrefix.size(), className.size() - kListPrefix.size() - kListSuffix.size());
    return inner.substr(0, inner.find(','));
}

const StreamGraph::Object& StreamGraph::Get(int32_t id) const {
    auto it = objects_.find(id);
    if (it == objects_.end()) throw NrbfError(fmt::format("no object has the id {}", id));
    return it->second;
}

// Reads the records of one stream into a StreamGraph.
class StreamParser {
public:
    // The bytes are viewed, not copied, and the graph is filled in place, so both must outlive the
    // parser.
    StreamParser(std::string_view in, StreamGraph& graph) : in_(in), g_(graph) {}

    void Run() {
        if (Byte() != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
            Fail("the stream has no header");
        g_.rootId_ = Int32();
        Int32();  // header id: no header objects are read
        const int32_t major = Int32();
        const int32_t minor = Int32();
        if (major != 1 || minor != 0) Fail(fmt::format("format version {}.{} is not known", major, minor));
        while (true) {
            const auto type = static_cast<RecordType>(Byte());
            if (type == RecordType::MessageEnd) break;
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            ReadObject(type, 0);
        }
        // Checked only now because an object may be written after the references to it. Library
        // ids are never put in `objects_`, so a reference to a library fails here too.
        for (int32_t id : references_) {
            if (!g_.objects_.contains(id))
                Fail(fmt::format("a reference points at the id {}, which no object has", id));
        }
        auto root = g_.objects_.find(g_.rootId_);
        if (root == g_.objects_.end() || root->second.kind != StreamGraph::Object::Kind::Class) {
            Fail("the stream's root is not an object of a class");
        }
    }

private:
    using Value = StreamGraph::Value;
    using Object = StreamGraph::Object;

    // The position given is that of the next unread byte, which may lie past the start of the
    // faulty value.
    [[noreturn]] void Fail(const std::string& what) const {
        throw NrbfError(fmt::format("binary save at byte {}: {}", pos_, what));
    }

    // `pos_` never passes the end of the input, so the subtraction cannot wrap, whereas `pos_ + n`
    // could for a huge `n`.
    void Need(size_t n) const {
        if (in_.size() - pos_ < n) Fail("the stream ends too early");
    }
    uint8_t Byte() {
        Need(1);
        return static_cast<uint8_t>(in_[pos_++]);
    }
    // Builds the value with the lowest byte first whatever the host's byte order: 2C 01 gives
    // 0x012C, or 300. Each byte is widened before the shift, since a shift of up to 56 bits does
    // not fit an int.
    uint64_t Raw(int size) {
        Need(static_cast<size_t>(size));
        uint64_t v = 0;
        for (int i = 0; i < size; ++i)
            v |= static_cast<uint64_t>(static_cast<uint8_t>(in_[pos_++])) << (8 * i);
        return v;
    }
    int32_t Int32() { return static_cast<int32_t>(static_cast<uint32_t>(Raw(4))); }
    int32_t Count() {
        const int32_t n = Int32();
        if (n < 0) Fail("a count is negative");
        return n;
    }

    // The length comes in groups of seven bits, lowest first, with the high bit set while more
    // follow: AC 02 is 0x2C + (2 << 7) = 300. It counts bytes, not characters.
    std::string Text() {
        uint32_t length = 0;
        for (int i = 0;; ++i) {
            const uint8_t b = Byte();
            // Four bytes have given 28 bits, so the fifth may add only three. The mask covers the
            // continuation bit as well, which ends the loop here at the latest.
            if (i == 4 && (b & 0xf8) != 0) Fail("a string length does not fit 31 bits");
            length |= static_cast<uint32_t>(b & 0x7f) << (7 * i);
            if ((b & 0x80) == 0) break;
        }
        Need(length);
        std::string text(in_.substr(pos_, length));
        pos_ += length;
        if (!IsValidUtf8(text)) Fail("a string is not valid UTF-8");
        return text;
    }

    // Called before room is made for the slots. `slotsUsed_` never exceeds the limit, so comparing
    // with what is left avoids an overflowing sum.
    void Charge(size_t slots) {
        if (slots > g_.limits_.maxSlots - slotsUsed_) Fail("the stream holds more values than a save may");
        slotsUsed_ += slots;
    }

    // Objects and libraries share one set of ids. An id is taken before the contents are read, so
    // an object nested inside cannot claim the id of the one around it.
    void DefineId(int32_t id) {
        if (id == 0) Fail("an object has the id 0");
        if (!ids_.insert(id).second) Fail(fmt::format("the id {} is given twice", id));
    }

    void ReadLibrary() {
        const int32_t id = Int32();
        DefineId(id);
        Text();
        libraries_.insert(id);
    }

    int32_t LibraryRef() {
        const int32_t id = Int32();
        if (!libraries_.contains(id)) Fail(fmt::format("the library id {} was not declared", id));
        return id;
    }

    PrimitiveType PrimitiveCode() {
        const uint8_t code = Byte();
        if (!IsKnownPrimitive(code)) Fail(fmt::format("the primitive type {} is not known", code));
        return static_cast<PrimitiveType>(code);
    }

    // Reads the type byte alone. In a class record the type bytes of all members come first and
    // their details afterwards, which is why TypeExtra is a separate step.
    TypeInfo BinaryTypeOnly() {
        const uint8_t code = Byte();
        if (code > static_cast<uint8_t>(BinaryType::PrimitiveArray))
            Fail(fmt::format("the member type {} is not known", code));
        return TypeInfo{static_cast<BinaryType>(code), PrimitiveType::None, {}, 0};
    }

    void TypeExtra(TypeInfo& t) {
        switch (t.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                t.primitive = PrimitiveCode();
                break;
            case BinaryType::SystemClass:
                t.className = Text();
                break;
            case BinaryType::Class:
                t.className = Text();
                t.libraryId = LibraryRef();
                break;
            default:
                break;
        }
    }

    Value Primitive(PrimitiveType type) {
        Value v;
        v.kind = Value::Kind::Primitive;
        v.primitive = type;
        if (type == PrimitiveType::Char) {
            // Makes sure there is a first byte to look at; the view below may hold fewer than four
            // bytes near the end, and a cut-off sequence then gives 0.
            Need(1);
            uint32_t cp = 0;
            const size_t n = Utf8SequenceLength(in_.substr(pos_, 4), &cp);
            if (n == 0) Fail("a character is not valid UTF-8");
            pos_ += n;
            v.bits = cp;
        } else if (type == PrimitiveType::Decimal) {
            // The index is taken before the text is added, so the first decimal gets 0.
            // DecimalText looks it up again.
            v.bits = g_.decimals_.size();
            g_.decimals_.push_back(Text());
        } else {
            v.bits = Raw(PrimitiveSize(type));
            if (type == PrimitiveType::Boolean && v.bits > 1) Fail("a boolean is neither 0 nor 1");
        }
        return v;
    }

    // The object records; returns the id the object was stored under.
    int32_t ReadObject(RecordType type, int depth) {
        if (depth > g_.limits_.maxDepth) Fail("objects are nested too deeply");
        switch (type) {
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::SystemClassWithMembersAndTypes:
                return ReadClass(type == RecordType::SystemClassWithMembersAndTypes, depth);
            case RecordType::ClassWithId:
                return ReadClassWithId(depth);
            case RecordType::BinaryObjectString: {
                const int32_t id = Int32();
                DefineId(id);
                Object o;
                o.kind = Object::Kind::String;
                o.text = Text();
                return Store(id, std::move(o));
            }
            case RecordType::BinaryArray:
                return ReadBinaryArray(depth);
            case RecordType::ArraySinglePrimitive: {
                const int32_t id = Int32();
                DefineId(id);
                const int32_t length = Count();
                TypeInfo element{BinaryType::Primitive, PrimitiveCode(), {}, 0};
                return ReadArray(id, length, std::move(element), depth);
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                const int32_t id = Int32();
                DefineId(id);
                const int32_t length = Count();
                TypeInfo element{
                    type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object,
                    PrimitiveType::None,
                    {},
                    0};
                return ReadArray(id, length, std::move(element), depth);
            }
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembers:
                Fail("class records without member types are not read");
            default:
                Fail(fmt::format("the record type {} is not expected here", static_cast<int>(type)));
        }
    }

    int32_t ReadClass(bool systemClass, int depth) {
        const int32_t id = Int32();
        DefineId(id);
        StreamGraph::ClassInfo info;
        info.systemClass = systemClass;
        info.name = Text();
        const int32_t count = Count();
        // Refuses a count the remaining bytes cannot hold before the loops start: 1000 members
        // need at least 2000 bytes.
        Need(2 * static_cast<size_t>(count));  // a name and a type byte for each member at least
        for (int32_t i = 0; i < count; ++i)
            info.memberNames.push_back(Text());
        for (int32_t i = 0; i < count; ++i)
            info.memberTypes.push_back(BinaryTypeOnly());
        // The details follow in member order, and only for types that have some, so this pass must
        // come after all the type bytes are read.
        for (TypeInfo& t : info.memberTypes)
            TypeExtra(t);
        if (!systemClass) info.libraryId = LibraryRef();
        const size_t index = g_.classes_.size();
        g_.classes_.push_back(std::move(info));
        // Set before the members are read, so that an object nested in this one can already name
        // it as the source of its class.
        classByObject_[id] = index;
        return ReadMembers(id, index, depth);
    }

    int32_t ReadClassWithId(int depth) {
        const int32_t id = Int32();
        DefineId(id);
        const int32_t metadataId = Int32();
        auto it = classByObject_.find(metadataId);
        if (it == classByObject_.end())
            Fail(fmt::format("the class of object {} refers to {}, which is no class", id, metadataId));
        const size_t index = it->second;
        // This object can in turn serve as the class source for later ones; all of them share one
        // entry in `classes_`.
        classByObject_[id] = index;
        return ReadMembers(id, index, depth);
    }

    int32_t ReadMembers(int32_t id, size_t classIndex, int depth) {
        Object o;
        o.kind = Object::Kind::Class;
        o.classIndex = classIndex;
        const size_t count = g_.classes_[classIndex].memberTypes.size();
        Charge(count);
        o.values.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            // Copied: reading a member may add classes and move the table.
            const TypeInfo type = g_.classes_[classIndex].memberTypes[i];
            o.values.push_back(ReadValue(type, depth, nullptr));
        }
        return Store(id, std::move(o));
    }

    int32_t ReadBinaryArray(int depth) {
        const int32_t id = Int32();
        DefineId(id);
        const uint8_t shape = Byte();
        if (shape != 0) Fail("only single-dimensional arrays from index 0 are read");
        if (Int32() != 1) Fail("a single-dimensional array has a rank other than 1");
        const int32_t length = Count();
        TypeInfo element = BinaryTypeOnly();
        TypeExtra(element);
        return ReadArray(id, length, std::move(element), depth);
    }

    int32_t ReadArray(int32_t id, int32_t length, TypeInfo element, int depth) {
        const auto n = static_cast<size_t>(length);
        Charge(n);
        // Primitive items stand without record bytes, so the least size of the whole array is
        // known up front. Types with a size of 0 are counted as one byte an item.
        if (element.binaryType == BinaryType::Primitive) {
            const int size = PrimitiveSize(element.primitive);
            Need(n * static_cast<size_t>(size == 0 ? 1 : size));
        }
        Object o;
        o.kind = Object::Kind::Array;
        // Every slot but those of a run of nulls takes a byte at least: room is made for what the bytes
        // left can hold, never for a declared length alone.
        o.values.reserve(std::min(n, in_.size() - pos_));
        while (o.values.size() < n) {
            size_t nulls = 0;
            o.values.push_back(ReadValue(element, depth, &nulls));
            if (nulls > 0) {
                // The first null of the run is already pushed, hence the `- 1`. With `n` 5 and two
                // items read, a run of 3 just fits: 3 <= 5 - 2, and the resize to 3 - 1 + 3 = 5
                // adds default values, which are null.
                if (nulls > n - (o.values.size() - 1)) Fail("a run of nulls goes past the end of its array");
                o.values.resize(o.values.size() - 1 + nulls);
            }
        }
        o.elementType = std::move(element);
        return Store(id, std::move(o));
    }

    // A member value or an array slot of the given declared type. In an array, `nulls` receives the
    // length of a run of nulls (the returned value is its first slot).
    Value ReadValue(const TypeInfo& type, int depth, size_t* nulls) {
        // A declared primitive has no record byte before it, so this must come before the Byte
        // call below.
        if (type.binaryType == BinaryType::Primitive) return Primitive(type.primitive);
        auto record = static_cast<RecordType>(Byte());
        // A library is declared just before the first class record that needs it, which can be in
        // the middle of an object's members.
        while (record == RecordType::BinaryLibrary) {
            ReadLibrary();
            record = static_cast<RecordType>(Byte());
        }
        Value v;
        switch (record) {
            case RecordType::ObjectNull:
                if (nulls) *nulls = 1;
                return v;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                // A member passes no `nulls`, because each member takes exactly one value and a
                // run would cover several.
                if (!nulls) Fail("a run of nulls stands outside an array");
                *nulls = record == RecordType::ObjectNullMultiple256 ? Byte() : static_cast<size_t>(Count());
                // An empty run would leave ReadArray with a slot it had pushed for nothing.
                if (*nulls == 0) Fail("a run of nulls is empty");
                return v;
            }
            case RecordType::MemberReference:
                v.kind = Value::Kind::Reference;
                v.id = Int32();
                references_.push_back(v.id);
                return v;
            case RecordType::MemberPrimitiveTyped:
                return Primitive(PrimitiveCode());
            default:
                v.kind = Value::Kind::Reference;
                // An object written in place looks the same in the graph as one referred to by id.
                // Its id needs no entry in `references_`, since ReadObject has stored it by the
                // time it returns.
                v.id = ReadObject(record, depth + 1);
                return v;
        }
    }

    // emplace would keep an earlier object of the same id, but DefineId has already refused
    // duplicates. Objects nested inside are stored before the one that holds them.
    int32_t Store(int32_t id, Object o) {
        g_.objects_.emplace(id, std::move(o));
        return id;
    }

    std::string_view in_;
    size_t pos_ = 0;
    StreamGraph& g_;
    size_t slotsUsed_ = 0;
    std::unordered_set<int32_t> ids_;
    std::unordered_set<int32_t> libraries_;
    // From an object's id to its index in `classes_`, for records that borrow the class of an
    // earlier object.
    std::unordered_map<int32_t, size_t> classByObject_;
    std::vector<int32_t> references_;
};

// The graph owns copies of all texts, so `bytes` may go away after the call. When parsing throws,
// no partly filled graph gets out.
StreamGraph StreamGraph::Parse(std::string_view bytes, const Limits& limits) {
    StreamGraph g;
    g.limits_ = limits;
    StreamParser(bytes, g).Run();
    return g;
}

}  // namespace engine::nrbf

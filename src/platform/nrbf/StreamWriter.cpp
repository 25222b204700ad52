/*
 * Builds a .NET binary-formatter stream in memory, piece by piece. Apart from Header, the writing
 * methods first flush the held-back run of nulls, then append their bytes through Byte, Int32,
 * Text and Type to one buffer that Take hands over. They write whatever id they are passed; IdOf
 * and NextStructId give out the numbers from one shared counter, so the order of those calls shows
 * in the output.
 */
#include "platform/nrbf/StreamWriter.h"

#include "platform/nrbf/NrbfError.h"

namespace engine::nrbf {

// Looking up A, B, A, C gives 1, 2, 1, 4: the second A spends number 3 although try_emplace keeps
// its first id. A, A, B gives 1, 1, 2, since the repeat returns before the counter moves.
std::pair<int32_t, bool> StreamWriter::IdOf(Identity identity) {
    if (previous_ && *previous_ == identity) return {previousId_, false};
    const int32_t candidate = currentId_++;
    auto [it, isNew] = ids_.try_emplace(identity, candidate);
    // The map made its own copy of the key above, so the identity may be moved from here but no
    // earlier.
    previous_ = std::move(identity);
    previousId_ = it->second;
    return {it->second, isNew};
}

void StreamWriter::Header(int32_t rootId) {
    Byte(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
    Int32(rootId);
    Int32(-1);  // no header objects
    Int32(1);   // major version
    Int32(0);   // minor version
}

void StreamWriter::Library(int32_t id, std::string_view identity) {
    FlushNulls();
    Byte(static_cast<uint8_t>(RecordType::BinaryLibrary));
    Int32(id);
    Text(identity);
}

void StreamWriter::ClassRecord(int32_t id, std::string_view className, bool systemClass,
                               const std::vector<MemberDecl>& members, int32_t libraryId) {
    FlushNulls();
    // The class name alone decides. On a repeat, members, systemClass and libraryId are ignored
    // and the record carries its own id plus that of the first record.
    if (auto it = classIds_.find(className); it != classIds_.end()) {
        Byte(static_cast<uint8_t>(RecordType::ClassWithId));
        Int32(id);
        Int32(it->second);
        return;
    }
    classIds_.emplace(std::string(className), id);
    Byte(static_cast<uint8_t>(systemClass ? RecordType::SystemClassWithMembersAndTypes
                                          : RecordType::ClassWithMembersAndTypes));
    Int32(id);
    Text(className);
    Int32(static_cast<int32_t>(members.size()));
    // Three passes, not one: all names, then one kind byte per member, then the extra details of
    // those kinds that have any.
    for (const MemberDecl& m : members)
        Text(m.name);
    for (const MemberDecl& m : members)
        Type(m.type, false);
    for (const MemberDecl& m : members)
        Type(m.type, true);
    if (!systemClass) Int32(libraryId);
}

void StreamWriter::String(int32_t id, std::string_view text) {
    FlushNulls();
    Byte(static_cast<uint8_t>(RecordType::BinaryObjectString));
    Int32(id);
    Text(text);
}

void StreamWriter::Reference(int32_t id) {
    FlushNulls();
    Byte(static_cast<uint8_t>(RecordType::MemberReference));
    Int32(id);
}

void StreamWriter::Null() {
    FlushNulls();
    Byte(static_cast<uint8_t>(RecordType::ObjectNull));
}

void StreamWriter::Primitive(PrimitiveType type, uint64_t bits) {
    FlushNulls();
    const int size = PrimitiveSize(type);
    // Low byte first, whatever the host's byte order: the bits 0x0102 with size 2 give 02 01.
    for (int i = 0; i < size; ++i)
        Byte(static_cast<uint8_t>(bits >> (8 * i)));
}

void StreamWriter::Char(char16_t c) {
    FlushNulls();
    if (c >= 0xd800 && c <= 0xdfff) throw NrbfError("a character is half of a surrogate pair");
    if (c < 0x80) {
        Byte(static_cast<uint8_t>(c));
    } else if (c < 0x800) {
        Byte(static_cast<uint8_t>(0xc0 | (c >> 6)));
        Byte(static_cast<uint8_t>(0x80 | (c & 0x3f)));
    } else {
        // A char16_t needs three bytes at most. 0x20ac gives e2 82 ac: the top 4 bits, the middle
        // 6 and the low 6.
        Byte(static_cast<uint8_t>(0xe0 | (c >> 12)));
        Byte(static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3f)));
        Byte(static_cast<uint8_t>(0x80 | (c & 0x3f)));
    }
}

void StreamWriter::DecimalText(std::string_view text) {
    FlushNulls();
    Text(text);
}

void StreamWriter::ArraySinglePrimitive(int32_t id, int32_t length, PrimitiveType type) {
    FlushNulls();
    Byte(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
    Int32(id);
    Int32(length);
    Byte(static_cast<uint8_t>(type));
}

void StreamWriter::ArraySingleString(int32_t id, int32_t length) {
    FlushNulls();
    Byte(static_cast<uint8_t>(RecordType::ArraySingleString));
    Int32(id);
    Int32(length);
}

void StreamWriter::BinaryArray(int32_t id, int32_t length, const TypeInfo& elementType) {
    FlushNulls();
    Byte(static_cast<uint8_t>(RecordType::BinaryArray));
    Int32(id);
    Byte(0);   // a single-dimensional array from index 0
    Int32(1);  // rank
    Int32(length);
    Type(elementType, false);
    Type(elementType, true);
}

void StreamWriter::FlushNulls() {
    if (pendingNulls_ == 0) return;
    if (pendingNulls_ == 1) {
        Byte(static_cast<uint8_t>(RecordType::ObjectNull));
    } else if (pendingNulls_ < 256) {
        Byte(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
        Byte(static_cast<uint8_t>(pendingNulls_));
    } else {
        Byte(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
        Int32(pendingNulls_);
    }
    // Without the reset the next record would write the same run again.
    pendingNulls_ = 0;
}

void StreamWriter::MessageEnd() {
    FlushNulls();
    Byte(static_cast<uint8_t>(RecordType::MessageEnd));
}

void StreamWriter::Int32(int32_t v) {
    // Shifting the unsigned value keeps the bit pattern of negatives: -1 gives ff ff ff ff.
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        Byte(static_cast<uint8_t>(u >> (8 * i)));
}

void StreamWriter::Text(std::string_view text) {
    if (text.size() > 0x7fffffff) throw NrbfError("a string is too long for the binary format");
    // The byte count as a 7-bit variable-length integer, low bits first.
    auto n = static_cast<uint32_t>(text.size());
    // 300 gives ac 02: the low 7 bits (2c) with the continuation bit, then 2. The test comes last
    // so that an empty text still writes its single 0 byte.
    do {
        uint8_t b = n & 0x7f;
        n >>= 7;
        if (n != 0) b |= 0x80;
        Byte(b);
    } while (n != 0);
    bytes_.append(text);
}

void StreamWriter::Type(const TypeInfo& type, bool extra) {
    if (!extra) {
        Byte(static_cast<uint8_t>(type.binaryType));
        return;
    }
    switch (type.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            Byte(static_cast<uint8_t>(type.primitive));
            break;
        case BinaryType::SystemClass:
            Text(type.className);
            break;
        case BinaryType::Class:
            Text(type.className);
            Int32(type.libraryId);
            break;
        // The other kinds are complete with their kind byte, so the second pass adds nothing for
        // them.
        default:
            break;
    }
}

}  // namespace engine::nrbf

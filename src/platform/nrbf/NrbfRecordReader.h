/*
 * Turns a parsed object graph into typed C++ records, driven by the record's own field list.
 * Deserialize parses the bytes, then ReadRoot starts a recursion: ReadObject runs the record's
 * Fields with a MemberReader, which finds each member by name, checks its declared type and hands
 * its value to ReadMember; from there ReadList, ReadItems and ReadValue lead back to ReadObject
 * for nested records. Finished objects and those still being filled are tracked by id across the
 * whole read. A mismatch ends it with an NrbfError.
 */
#pragma once
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/nrbf/BigIntegerRecord.h"
#include "platform/nrbf/EnumRecord.h"
#include "platform/nrbf/FieldShape.h"
#include "platform/nrbf/NrbfError.h"
#include "platform/nrbf/StreamGraph.h"

namespace engine::nrbf {

// Fills a record from a parsed stream. Only the class the caller expects is accepted: the root and
// every object inside it must be of the class the field names, with the same member names (in any
// order) and member types, and a null only where the field can hold one. .NET writes null for a list,
// an array or a text member that was never filled: such a member reads as empty (or as nullopt where
// the field is optional); a null item of a list stays refused unless the item type can hold it.
class NrbfRecordReader {
public:
    explicit NrbfRecordReader(const StreamGraph& graph) : g_(graph) {}

    template <RecordClass T>
    void ReadRoot(T& out) {
        ReadObject(g_.Get(g_.RootId()), out, 0);
    }

private:
    using Object = StreamGraph::Object;
    using Value = StreamGraph::Value;

    [[noreturn]] static void Fail(const std::string& what) { throw NrbfError("binary save: " + what); }

    template <class Owner>
    struct MemberReader {
        NrbfRecordReader& r;
        const Object& object;
        const StreamGraph::ClassInfo& info;
        int depth;
        size_t found = 0;
        template <class F>
        void operator()(std::string_view name, F& field) {
            // Matching by name makes the stream's member order irrelevant. Only the first member
            // of that name is taken, so a duplicate name in the stream leaves `found` short of the
            // member count and ReadObject refuses the object.
            for (size_t i = 0; i < info.memberNames.size(); ++i) {
                if (info.memberNames[i] != name) continue;
                if (!TypeMatches<Owner, F>(name, info.memberTypes[i])) {
                    Fail(info.name + "." + std::string(name) + " has another type than the record's");
                }
                r.ReadMember<Owner>(name, object.values[i], field, depth);
                ++found;
                return;
            }
            Fail(info.name + " has no member " + std::string(name));
        }
    };

    template <class T>
    void ReadObject(const Object& object, T& out, int depth) {
        // Structures, surrogates and shared objects each add one to the depth while lists and
        // arrays add none, so this check bounds the recursion: a record inside a list inside the
        // root is at depth 1.
        if (depth > g_.GetLimits().maxDepth) Fail("objects are nested too deeply");
        if (object.kind != Object::Kind::Class)
            Fail(std::string("a ") + std::string(T::TypeName) + " is not an object");
        const StreamGraph::ClassInfo& info = g_.ClassOf(object);
        if (info.systemClass || info.name != T::TypeName) {
            Fail("the stream holds a " + info.name + " where a " + std::string(T::TypeName) + " belongs");
        }
        MemberReader<T> visit{*this, object, info, depth};
        out.Fields(visit);
        // A field absent from the stream has already failed inside the visitor, so a difference
        // here means surplus members: three in the stream against two fields found gives 2 != 3
        // and a refusal.
        if (visit.found != info.memberNames.size()) Fail(info.name + " has members the record does not know");
    }

    // The declared type in the stream agrees with the field (a list's element by its name alone: other
    // writers qualify it with other library identities).
    template <class Owner, class F>
    static bool TypeMatches(std::string_view name, const TypeInfo& t) {
        // An empty LibraryIds gives id 0 and no library name, which is enough because
        // SameDeclaredType ignores ids and the list branch compares element names only.
        const TypeInfo expected = FieldTypeInfo<Owner, F>(name, LibraryIds{});
        if (expected.binaryType == BinaryType::SystemClass) {
            return t.binaryType == BinaryType::SystemClass &&
                   ListElementName(t.className) == ListElementName(expected.className);
        }
        return SameDeclaredType(t, expected);
    }

    template <class Owner, class F>
    void ReadMember(std::string_view name, const Value& value, F& field, int depth) {
        constexpr Shape s = ShapeOf<F>();
        if constexpr (s == Shape::Vector || s == Shape::OptionalVector) {
            if (value.kind == Value::Kind::Null) {
                if constexpr (s == Shape::Vector) {
                    field.clear();
                } else {
                    field.reset();
                }
                return;
            }
            const Object& target = Target(value, name);
            // Picks the vector to fill so that both shapes share the code below; emplace gives the
            // optional a fresh empty vector first, so an empty list stays distinct from nullopt.
            auto& items = [&]() -> std::vector<ElementOf<F>>& {
                if constexpr (s == Shape::Vector) {
                    return field;
                } else {
                    return field.emplace();
                }
            }();
            if (IsArrayMember<Owner>(name)) {
                ReadItems(target, target.values.size(), items, depth);
            } else {
                ReadList(target, items, depth);
            }
        } else if constexpr (s == Shape::String) {
            if (value.kind == Value::Kind::Null) {
                field.clear();
            } else {
                field = StringAt(value);
            }
        } else {
            ReadValue(value, field, depth);
        }
    }

    // Follows a reference to its object in the graph; a null or an inline primitive fails here,
    // which is how a null structure or a null plain string item gets refused.
    const Object& Target(const Value& value, std::string_view what) const {
        if (value.kind != Value::Kind::Reference) Fail(std::string(what) + " is missing");
        return g_.Get(value.id);
    }

    template <class E>
    void ReadList(const Object& list, std::vector<E>& out, int depth) {
        if (list.kind != Object::Kind::Class) Fail("a list is not an object");
        const StreamGraph::ClassInfo& info = g_.ClassOf(list);
        if (!info.systemClass || ListElementName(info.name) != ElementTypeName<E>() ||
            info.memberNames.size() != 3) {
            Fail("the stream holds a " + info.name + " where a list of " + ElementTypeName<E>() + " belongs");
        }
        const Value* items = nullptr;
        const Value* size = nullptr;
        // The three members may come in any order, and `_version` is checked for its type but its
        // value is dropped, since it plays no part in the contents.
        for (size_t i = 0; i < 3; ++i) {
            const std::string& n = info.memberNames[i];
            const TypeInfo& t = info.memberTypes[i];
            const bool isInt = t.binaryType == BinaryType::Primitive && t.primitive == PrimitiveType::Int32;
            if (n == "_items" && SameDeclaredType(t, ArrayTypeInfo<E>(LibraryIds{}))) {
                items = &list.values[i];
            } else if (n == "_size" && isInt) {
                size = &list.values[i];
            } else if (n != "_version" || !isInt) {
                Fail("a list has an unknown member " + n);
            }
        }
        if (!items || !size) Fail("a list lacks its items or its size");
        const Object& array = Target(*items, "a list's items");
        // The bits are read as a signed 32-bit number, so 0xFFFFFFFF becomes -1 and is refused
        // before the cast to size_t could turn it into a huge count. A size of 3 over 4 slots is
        // accepted, and the spare slot is not read.
        const auto count = static_cast<int32_t>(static_cast<uint32_t>(size->bits));
        if (count < 0 || static_cast<size_t>(count) > array.values.size())
            Fail("a list's size is larger than its items");
        ReadItems(array, static_cast<size_t>(count), out, depth);
    }

    template <class E>
    void ReadItems(const Object& array, size_t count, std::vector<E>& out, int depth) {
        if (array.kind != Object::Kind::Array ||
            !SameDeclaredType(array.elementType, ElementTypeInfo<E>(LibraryIds{}))) {
            Fail("an array does not hold " + ElementTypeName<E>());
        }
        out.clear();
        // Both callers keep `count` within array.values.size(), which the indexing below relies
        // on.
        out.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            // Each item is built apart and moved in, which also works for std::vector<bool>, whose
            // elements cannot be bound to an E&.
            E item{};
            ReadValue(array.values[i], item, depth);
            out.push_back(std::move(item));
        }
    }

    template <class F>
    void ReadValue(const Value& value, F& out, int depth) {
        constexpr Shape s = ShapeOf<F>();
        if constexpr (s == Shape::Primitive) {
            if (value.kind != Value::Kind::Primitive || value.primitive != PrimitiveOf<F>())
                Fail("a number is missing");
            if constexpr (std::is_same_v<F, Decimal>) {
                std::optional<Decimal> d = Decimal::Parse(g_.DecimalText(value.bits));
                if (!d) Fail("a decimal's text is no decimal");
                out = std::move(*d);
            } else {
                out = FromBits<F>(value.bits);
            }
        } else if constexpr (s == Shape::String) {
            out = StringAt(value);
        } else if constexpr (s == Shape::OptionalString) {
            if (value.kind == Value::Kind::Null) {
                out.reset();
            } else {
                out = StringAt(value);
            }
        } else if constexpr (s == Shape::Struct) {
            // A structure is filled in place and not remembered by id, so two references to it
            // yield two separate copies.
            ReadObject(Target(value, F::TypeName), out, depth + 1);
        } else if constexpr (s == Shape::Surrogate) {
            RecordOf<F> record;
            ReadObject(Target(value, RecordOf<F>::TypeName), record, depth + 1);
            out = Surrogate<F>::FromRecord(record);
        } else {
            using C = RecordOf<F>;
            if (value.kind == Value::Kind::Null) {
                out.reset();
                return;
            }
            out = SharedObject<C>(Target(value, C::TypeName), value.id, depth);
        }
    }

    const std::string& StringAt(const Value& value) const {
        const Object& o = Target(value, "a string");
        if (o.kind != Object::Kind::String) Fail("a string is not a string");
        return o.text;
    }

    // One object in the stream is one object in memory, however many places refer to it.
    template <class C>
    std::shared_ptr<C> SharedObject(const Object& object, int32_t id, int depth) {
        if (auto it = shared_.find(id); it != shared_.end()) {
            // The type index guards the cast from shared_ptr<void>, which must go back to the
            // class the object was made as.
            if (it->second.first != std::type_index(typeid(C))) Fail("one object is read as two classes");
            return std::static_pointer_cast<C>(it->second.second);
        }
        // The id is marked before the members are read, and the object enters `shared_` only
        // afterwards. With A holding B and B holding A, the second visit to A misses `shared_`,
        // finds the id still marked and fails instead of recursing.
        if (!inProgress_.insert(id).second) Fail("an object contains itself");
        auto made = std::make_shared<C>();
        ReadObject(object, *made, depth + 1);
        inProgress_.erase(id);
        shared_.emplace(id, std::make_pair(std::type_index(typeid(C)), std::static_pointer_cast<void>(made)));
        return made;
    }

    template <class F>
    static F FromBits(uint64_t bits) {
        if constexpr (std::is_same_v<F, bool>) {
            return bits != 0;
        } else if constexpr (std::is_same_v<F, DateTime>) {
            const auto ticks = static_cast<int64_t>(bits & kDateTimeTicksMask);
            // 62 bits can hold more ticks than the calendar has, so the range is checked before a
            // DateTime is built. The top two bits give the kind, with both 2 and 3 read as Local.
            if (ticks > DateTime::kMaxTicks) Fail("a date is past the last day of the calendar");
            const uint64_t kind = bits >> 62;
            return DateTime(ticks, kind == 0   ? DateTimeKind::Unspecified
                                   : kind == 1 ? DateTimeKind::Utc
                                               : DateTimeKind::Local);
        } else if constexpr (std::is_same_v<F, TimeSpan>) {
            return TimeSpan{static_cast<int64_t>(bits)};
        } else if constexpr (std::is_same_v<F, char16_t>) {
            // A .NET char is one UTF-16 unit: a character past U+FFFF is no char.
            if (bits > 0xffff) Fail("a character does not fit one UTF-16 unit");
            return static_cast<char16_t>(bits);
        } else if constexpr (std::is_same_v<F, float>) {
            const auto u = static_cast<uint32_t>(bits);
            float f;
            std::memcpy(&f, &u, 4);
            return f;
        } else if constexpr (std::is_same_v<F, double>) {
            double d;
            std::memcpy(&d, &bits, 8);
            return d;
        } else {
            // Cutting to the unsigned type of the same width and then converting restores the
            // sign: for int16_t, 0xFFFF becomes 65535 and then -1.
            return static_cast<F>(static_cast<std::make_unsigned_t<F>>(bits));
        }
    }

    const StreamGraph& g_;
    // Finished objects by id, each with the type it was made as, since shared_ptr<void> no longer
    // tells it.
    std::map<int32_t, std::pair<std::type_index, std::shared_ptr<void>>> shared_;
    std::set<int32_t> inProgress_;
};

// Reads one stream that must hold a `T` into `out`. Throws NrbfError.
template <RecordClass T>
void Deserialize(std::string_view bytes, T& out) {
    // The graph is a named local so that it outlives the reader, which only refers to it.
    const StreamGraph graph = StreamGraph::Parse(bytes);
    NrbfRecordReader(graph).ReadRoot(out);
}

}  // namespace engine::nrbf

#pragma once
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/FieldsProtocol.h"
#include "platform/nrbf/Decimal.h"
#include "platform/nrbf/Format.h"

// How the fields of a record class map onto the binary format. A class takes part by giving its .NET
// full class name and listing its stored fields once (the same visitor the JSON save text uses):
//
//     struct Pair {
//         static constexpr std::string_view TypeName = "Sample.Saves.Pair";
//         int32_t worldIndex = 0;
//         template <class V> void Fields(V& v) { v("worldIndex", worldIndex); }
//     };
//
// Field kinds and what they are in the stream:
//   bool, integers (not char), float, double, engine::DateTime, engine::TimeSpan -> primitives
//   char16_t -> a Char; engine::nrbf::Decimal -> a Decimal
//   std::string -> a string (a null member reads as empty); std::optional<std::string> -> a string or null
//   a class with Fields held by value -> a structure (written inline)
//   a type with a Surrogate (enums, mpz_class) -> the structure .NET writes for it (see Surrogate)
//   std::shared_ptr<C> with C a class with Fields -> an object (by reference; null when empty)
//   std::vector<E> of any of the above -> a List<E>, or an E[] when the class names the field in
//   `static constexpr std::string_view BinaryArrays[] = {"field", ...};` (with those of its bases);
//   a null member reads as empty. std::optional<std::vector<E>> keeps a null as nullopt.
// A class of another library than the writer's names it: `static constexpr std::string_view Library`.
namespace engine::nrbf {

using engine::FieldProbe;
using engine::HasFields;
using engine::HasTypeName;

template <class T>
concept RecordClass = HasFields<T> && HasTypeName<T>;

enum class Shape {
    Unsupported,
    Primitive,
    String,
    OptionalString,
    Surrogate,
    Struct,
    Object,
    Vector,
    OptionalVector
};

// A field type that .NET writes as a structure of its own (an enum as its `value__`, a big integer as
// `_sign` and `_bits`) is converted to and from a record class of that structure. A specialisation gives
//     using Record = ...;                          // a RecordClass
//     static Record ToRecord(const F&);
//     static F FromRecord(const Record&);          // throws NrbfError for a record no F can come from
template <class F>
struct Surrogate;

template <class F>
concept HasSurrogate = requires {
    typename Surrogate<F>::Record;
};

template <class F>
struct VectorTraits : std::false_type {};
template <class E>
struct VectorTraits<std::vector<E>> : std::true_type {
    using Element = E;
};

template <class F>
struct OptionalVectorTraits : std::false_type {};
template <class E>
struct OptionalVectorTraits<std::optional<std::vector<E>>> : std::true_type {
    using Element = E;
};

template <class F>
struct SharedTraits : std::false_type {};
template <class C>
struct SharedTraits<std::shared_ptr<C>> : std::true_type {
    using Class = C;
};

template <class F>
constexpr PrimitiveType PrimitiveOf() {
    if constexpr (std::is_same_v<F, bool>) {
        return PrimitiveType::Boolean;
    } else if constexpr (std::is_same_v<F, DateTime>) {
        return PrimitiveType::DateTime;
    } else if constexpr (std::is_same_v<F, TimeSpan>) {
        return PrimitiveType::TimeSpan;
    } else if constexpr (std::is_same_v<F, float>) {
        return PrimitiveType::Single;
    } else if constexpr (std::is_same_v<F, double>) {
        return PrimitiveType::Double;
    } else if constexpr (std::is_same_v<F, char16_t>) {
        return PrimitiveType::Char;
    } else if constexpr (std::is_same_v<F, Decimal>) {
        return PrimitiveType::Decimal;
    } else if constexpr (std::is_integral_v<F> && !std::is_same_v<F, char> && !std::is_same_v<F, wchar_t> &&
                         !std::is_same_v<F, char8_t> && !std::is_same_v<F, char16_t> &&
                         !std::is_same_v<F, char32_t>) {
        constexpr bool s = std::is_signed_v<F>;
        if constexpr (sizeof(F) == 1) return s ? PrimitiveType::SByte : PrimitiveType::Byte;
        if constexpr (sizeof(F) == 2) return s ? PrimitiveType::Int16 : PrimitiveType::UInt16;
        if constexpr (sizeof(F) == 4) return s ? PrimitiveType::Int32 : PrimitiveType::UInt32;
        if constexpr (sizeof(F) == 8) return s ? PrimitiveType::Int64 : PrimitiveType::UInt64;
        return PrimitiveType::None;
    } else {
        return PrimitiveType::None;
    }
}

template <class F>
constexpr Shape ShapeOf() {
    if constexpr (PrimitiveOf<F>() != PrimitiveType::None) {
        return Shape::Primitive;
    } else if constexpr (std::is_same_v<F, std::string>) {
        return Shape::String;
    } else if constexpr (std::is_same_v<F, std::optional<std::string>>) {
        return Shape::OptionalString;
    } else if constexpr (HasSurrogate<F>) {
        return Shape::Surrogate;
    } else if constexpr (RecordClass<F>) {
        return Shape::Struct;
    } else if constexpr (SharedTraits<F>::value) {
        return RecordClass<typename SharedTraits<F>::Class> ? Shape::Object : Shape::Unsupported;
    } else if constexpr (VectorTraits<F>::value) {
        constexpr Shape e = ShapeOf<typename VectorTraits<F>::Element>();
        return (e == Shape::Unsupported || e == Shape::Vector || e == Shape::OptionalVector)
                   ? Shape::Unsupported
                   : Shape::Vector;
    } else if constexpr (OptionalVectorTraits<F>::value) {
        return ShapeOf<std::vector<typename OptionalVectorTraits<F>::Element>>() == Shape::Vector
                   ? Shape::OptionalVector
                   : Shape::Unsupported;
    } else {
        return Shape::Unsupported;
    }
}

// The class whose record a structure or object field is written as.
template <class F>
struct RecordOfTraits {
    using type = F;
};
template <class C>
struct RecordOfTraits<std::shared_ptr<C>> {
    using type = C;
};
template <HasSurrogate F>
struct RecordOfTraits<F> {
    using type = typename Surrogate<F>::Record;
};
template <class F>
using RecordOf = typename RecordOfTraits<F>::type;

// The element of a list or array field, held or optional.
template <class F>
using ElementOf =
    typename std::conditional_t<VectorTraits<F>::value, VectorTraits<F>, OptionalVectorTraits<F>>::Element;

// The library identity of a class: its own when it names one, else the writer's.
template <class C>
constexpr std::string_view LibraryOf(std::string_view ours) {
    if constexpr (requires { C::Library; }) {
        return C::Library;
    } else {
        return ours;
    }
}

// Gives the stream's id of a library identity; the reader, which compares types by name, gives 0.
struct LibraryIds {
    std::string_view ours;
    std::function<int32_t(std::string_view)> idOf;
    int32_t Id(std::string_view identity) const { return idOf ? idOf(identity) : 0; }
};

// Whether the class `T` stores the vector field `name` as an array rather than a list.
template <class T>
constexpr bool IsArrayMember(std::string_view name) {
    if constexpr (requires { T::BinaryArrays; }) {
        for (std::string_view n : T::BinaryArrays) {
            if (n == name) return true;
        }
    }
    return false;
}

// The .NET name of an element type ("System.Int32", "Sample.Saves.Pair"), and whether it lives in the
// core library.
template <class E>
std::string ElementTypeName() {
    constexpr Shape s = ShapeOf<E>();
    if constexpr (s == Shape::Primitive) {
        return std::string(PrimitiveTypeName(PrimitiveOf<E>()));
    } else if constexpr (s == Shape::String || s == Shape::OptionalString) {
        return "System.String";
    } else {
        return std::string(RecordOf<E>::TypeName);
    }
}

template <class E>
constexpr bool IsCoreElement() {
    constexpr Shape s = ShapeOf<E>();
    return s == Shape::Primitive || s == Shape::String || s == Shape::OptionalString;
}

// "System.Collections.Generic.List`1[[Sample.Saves.Pair, gen, Version=...]]"
template <class E>
std::string ListTypeName(std::string_view libraryIdentity) {
    std::string name(kListPrefix);
    name += ElementTypeName<E>();
    name += ", ";
    if constexpr (IsCoreElement<E>()) {
        name += kCoreLibrary;
    } else {
        name += LibraryOf<RecordOf<E>>(libraryIdentity);
    }
    name += kListSuffix;
    return name;
}

// The type an array's elements are declared with (the extra information of the array record).
template <class E>
TypeInfo ElementTypeInfo(const LibraryIds& libraries) {
    constexpr Shape s = ShapeOf<E>();
    if constexpr (s == Shape::Primitive) {
        return {BinaryType::Primitive, PrimitiveOf<E>(), {}, 0};
    } else if constexpr (s == Shape::String || s == Shape::OptionalString) {
        return {BinaryType::String, PrimitiveType::None, {}, 0};
    } else {
        return {BinaryType::Class, PrimitiveType::None, ElementTypeName<E>(),
                libraries.Id(LibraryOf<RecordOf<E>>(libraries.ours))};
    }
}

// The declared type of an array whose elements are E: int[] is a primitive array, string[] a string
// array, and an array of one of our classes names that class with "[]".
template <class E>
TypeInfo ArrayTypeInfo(const LibraryIds& libraries) {
    TypeInfo t = ElementTypeInfo<E>(libraries);
    if (t.binaryType == BinaryType::Primitive) {
        t.binaryType = BinaryType::PrimitiveArray;
    } else if (t.binaryType == BinaryType::String) {
        t.binaryType = BinaryType::StringArray;
    } else {
        t.className += "[]";
    }
    return t;
}

// Two declared types are the same type, whatever library ids the streams gave their libraries.
inline bool SameDeclaredType(const TypeInfo& a, const TypeInfo& b) {
    return a.binaryType == b.binaryType && a.primitive == b.primitive && a.className == b.className;
}

// The declared type of a field of the class `Owner`.
template <class Owner, class F>
TypeInfo FieldTypeInfo(std::string_view name, const LibraryIds& libraries) {
    constexpr Shape s = ShapeOf<F>();
    static_assert(s != Shape::Unsupported, "this field type has no form in the binary saves");
    if constexpr (s == Shape::Vector || s == Shape::OptionalVector) {
        using E = ElementOf<F>;
        if (IsArrayMember<Owner>(name)) return ArrayTypeInfo<E>(libraries);
        return {BinaryType::SystemClass, PrimitiveType::None, ListTypeName<E>(libraries.ours), 0};
    } else {
        return ElementTypeInfo<F>(libraries);
    }
}

// Raw little-endian bits of a primitive value, and back.
template <class F>
uint64_t PrimitiveBits(const F& value) {
    if constexpr (std::is_same_v<F, bool>) {
        return value ? 1 : 0;
    } else if constexpr (std::is_same_v<F, DateTime>) {
        return (static_cast<uint64_t>(value.Ticks()) & kDateTimeTicksMask) |
               (static_cast<uint64_t>(value.Kind()) << 62);
    } else if constexpr (std::is_same_v<F, TimeSpan>) {
        return static_cast<uint64_t>(value.ticks);
    } else if constexpr (std::is_same_v<F, float>) {
        uint32_t bits;
        std::memcpy(&bits, &value, 4);
        return bits;
    } else if constexpr (std::is_same_v<F, double>) {
        uint64_t bits;
        std::memcpy(&bits, &value, 8);
        return bits;
    } else if constexpr (std::is_same_v<F, char16_t>) {
        return value;
    } else {
        return static_cast<uint64_t>(static_cast<std::make_unsigned_t<F>>(value));
    }
}

}  // namespace engine::nrbf

#pragma once
#include <string_view>
#include <type_traits>

#include "platform/nrbf/FieldShape.h"

namespace engine::nrbf {

// An enum takes part by naming its .NET type with a function found beside it:
//     enum class Kind : int32_t { ... };
//     constexpr std::string_view NrbfTypeName(Kind) { return "Sample.Saves.Kind"; }
// .NET writes an enum member as a structure of that name with the one member `value__` of the enum's
// underlying type; any value of that type is read, as .NET allows.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { NrbfTypeName(e) } -> std::convertible_to<std::string_view>;
};

template <NamedEnum E>
struct EnumRecord {
    static constexpr std::string_view TypeName = NrbfTypeName(E{});
    std::underlying_type_t<E> value__{};
    template <class V>
    void Fields(V& v) {
        v("value__", value__);
    }
};

template <NamedEnum E>
struct Surrogate<E> {
    using Record = EnumRecord<E>;
    static Record ToRecord(E value) { return {static_cast<std::underlying_type_t<E>>(value)}; }
    static E FromRecord(const Record& record) { return static_cast<E>(record.value__); }
};

}  // namespace engine::nrbf

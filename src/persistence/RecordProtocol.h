#pragma once
#include <concepts>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "persistence/OrderedMap.h"
#include "platform/core/FieldsProtocol.h"

// How a class takes part in the save formats (the JSON save document, and the older binary one-file
// saves). A record class declares:
//
//     class GameInfoRecord : public Utilities::Saves::SaveDataBase {
//     public:
//         // The full class name the files carry ("$type"): namespaces joined by '.', a nested class
//         // joined to its enclosing class by '+'.
//         static constexpr std::string_view TypeName = "GameInfoSaver+SaveData_v1";
//         // Optional: the model's version tag ("$version"). A class without its own declaration
//         // inherits its base class's tag, as it inherits everything static.
//         static constexpr std::string_view VersionTag = "game_info_saver_1";
//         bool dataHasBeenRecovered = false;
//         // The stored members, own class first (properties, then fields, each in declaration order),
//         // then the base class's: this is the member order of the stored text.
//         template <class V> void Fields(V& v) {
//             v("dataHasBeenRecovered", dataHasBeenRecovered);
//             SaveDataBase::Fields(v);
//         }
//     };
//
// and is registered once at start-up with `Utilities::Saves::RecordTypes::Register<GameInfoRecord>()`
// (persistence/RecordTypes.h). Text naming a class ("$type") is resolved only through that registry, so
// a stored file can never make the game create anything but a registered record class. The class of a
// live record is its C++ dynamic type (SaveDataBase is polymorphic): `RecordTypes::Of(record)` gives
// its entry and name.
//
// Field kinds a visitor sees: bool; integers of any width (not char); enums (stored as their number);
// float; double; std::string; engine::DateTime; std::optional<T> (null when empty);
// std::vector<T>; Utilities::Saves::OrderedMap<K, V> (insertion order); std::shared_ptr<T> (null when
// empty; may hold a derived registered class, and one object may be held in several places); and
// classes or structures with their own Fields, held by value.
//
// A class may also declare `static constexpr bool RejectOtherVersions = true;`: reading then fails
// when the text carries a "$version" other than the class's tag (the document does; records don't).

namespace Utilities::Saves {

using engine::HasFields;
using engine::HasTypeName;

template <class T>
concept HasVersionTag = requires {
    { T::VersionTag } -> std::convertible_to<std::string_view>;
};

template <class T>
constexpr std::string_view VersionTagOf() {
    if constexpr (HasVersionTag<T>) {
        return T::VersionTag;
    } else {
        return {};
    }
}

template <class T>
constexpr bool RejectsOtherVersions() {
    if constexpr (requires { T::RejectOtherVersions; }) {
        return T::RejectOtherVersions;
    } else {
        return false;
    }
}

// The container kinds of the list above.
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V>
struct IsOrderedMap<OrderedMap<K, V>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
inline constexpr bool IsCharacter =
    std::is_same_v<T, char> || std::is_same_v<T, signed char> || std::is_same_v<T, unsigned char> ||
    std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> || std::is_same_v<T, char16_t> ||
    std::is_same_v<T, char32_t>;

template <class>
inline constexpr bool UnsupportedField = false;

}  // namespace Utilities::Saves

#pragma once
#include <concepts>
#include <string_view>

namespace engine {

// The one reflection mechanism: a class lists its stored members once,
//     template <class V> void Fields(V& v) { v("name", name); ...; Base::Fields(v); }
// and a stored record class also names itself with `static constexpr std::string_view TypeName`.
// The data-asset loader, the save-document writer and reader and the binary codec all visit it.

// A visitor that does nothing, for the concepts below.
struct FieldProbe {
    template <class F>
    void operator()(std::string_view, F&) {}
};

template <class T>
concept HasFields = requires(T& t, FieldProbe& p) {
    t.Fields(p);
};

template <class T>
concept HasTypeName = requires {
    { T::TypeName } -> std::convertible_to<std::string_view>;
};

}  // namespace engine

#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine::services {

// A service's names of the values of one of its enums.
template <class E, size_t N>
using EnumNames = std::array<std::pair<E, std::string_view>, N>;

// The value's name; its number when the table does not name it.
template <class E, size_t N>
std::string NameOf(const EnumNames<E, N>& names, E value) {
    for (const auto& [v, name] : names) {
        if (v == value) return std::string(name);
    }
    return std::to_string(static_cast<int>(value));
}

template <class E, size_t N>
std::optional<E> ValueNamed(const EnumNames<E, N>& names, std::string_view name) {
    for (const auto& [v, n] : names) {
        if (n == name) return v;
    }
    return std::nullopt;
}

}  // namespace engine::services

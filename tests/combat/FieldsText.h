/*
 * Turns a record into a comparable string by visiting it through its own Fields method. Of hands
 * the collector to record.Fields, which calls back operator() with a name and a reference; Write
 * then picks a form by the field's type and recurses into nested records and container items.
 * Everything is appended to text_ in visiting order.
 */
#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "platform/core/DataAsset.h"
#include "platform/core/FieldsProtocol.h"

namespace combattest {

// Every field of a record or asset as one line of text ("name=value;", nested records in braces,
// references by path), so a test can see that nothing of an asset changed.
class FieldsText {
public:
    template <class T>
    static std::string Of(T& record) {
        FieldsText v;
        record.Fields(v);
        return v.text_;
    }
    template <class F>
    void operator()(std::string_view name, F& field) {
        text_ += fmt::format("{}=", name);
        Write(field);
        text_ += ';';
    }

private:
    template <class F>
    void Write(F& f) {
        if constexpr (engine::HasFields<F>) {
            text_ += '{';
            f.Fields(*this);
            text_ += '}';
        } else if constexpr (std::is_same_v<F, glm::vec2>) {
            text_ += fmt::format("({},{})", f.x, f.y);
        } else if constexpr (std::is_same_v<F, glm::vec3>) {
            text_ += fmt::format("({},{},{})", f.x, f.y, f.z);
        } else if constexpr (std::is_same_v<F, std::string>) {
            // Tested ahead of the begin/end branch, which a string also satisfies and which would
            // split it into characters.
            text_ += f;
        } else if constexpr (std::is_arithmetic_v<F>) {
            text_ += fmt::format("{}", f);
        } else if constexpr (std::is_enum_v<F>) {
            text_ += fmt::format("{}", static_cast<long long>(f));
        } else if constexpr (requires {
                                 f.path;
                                 f.asset;
                             }) {
            // The path alone is written, so edits inside the referenced asset do not show here.
            text_ += f.path;
        } else if constexpr (requires {
                                 f.begin();
                                 f.end();
                             }) {
            text_ += '[';
            for (auto& item : f)
                Write(item), text_ += ',';
            text_ += ']';
        } else {
            // A type that fits no branch still compiles and is written as ?, whatever its value.
            text_ += '?';
        }
    }
    std::string text_;
};

}  // namespace combattest

#pragma once
#include <string>
#include <variant>

#include "platform/core/Event.h"

namespace Utilities::Preferences {

// What a preference holds: a number or a text.
using PreferenceValue = std::variant<int, float, std::string>;

// A player setting kept in the key-value preferences store under `name`, with an editor-set default. Setting
// the value stores it and raises onChangeValue; applying it to the game is ApplyValue's job, separately.
// A stored value of the wrong kind, or one the setting cannot use (out of its range, an option that does
// not exist), reads as the default, with a warning naming the key.
class Preferences {
public:
    std::string name;
    engine::Event<> onInit;
    engine::Event<const PreferenceValue&> onChangeValue;

    virtual ~Preferences() = default;
    virtual PreferenceValue _DefaultValue() const = 0;
    virtual PreferenceValue _Value() const = 0;
    virtual void _Value(const PreferenceValue& value) = 0;
    virtual void Init() { onInit.Invoke(); }
    virtual void ApplyValue(const PreferenceValue&) {}
    // Applies the stored (or default) value.
    void ApplyStored() { ApplyValue(_Value()); }
    // Applies every new value from now on, for as long as `owner` (a settings screen) lives.
    void ApplyWhenChanged(engine::Object& owner) {
        onChangeValue.Subscribe(owner, [this](const PreferenceValue& v) { ApplyValue(v); });
    }

protected:
    // Logs once per key and bad value that the default stands in for it.
    void WarnFallback(const std::string& why) const;

private:
    mutable std::string lastWarning_;
};

}  // namespace Utilities::Preferences

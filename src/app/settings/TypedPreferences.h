#pragma once
#include <limits>
#include <string>

#include "app/settings/Preferences.h"

namespace Utilities::Preferences {

// A preference of one kind over the store: float, int or text.
template <class T>
class TypedPreferences : public Preferences {
public:
    T defaultValue{};

    T Value() const;
    void SetValue(const T& value);

    PreferenceValue _DefaultValue() const override { return DefaultValue(); }
    PreferenceValue _Value() const override { return Value(); }
    void _Value(const PreferenceValue& value) override;

    // The default the setting stands by (some settings work theirs out).
    virtual T DefaultValue() const { return defaultValue; }
    // Whether the setting can use a value read back from the store.
    virtual bool Accepts(const T&) const { return true; }

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("defaultValue", defaultValue);
    }
};

using FloatPreferences = TypedPreferences<float>;
using IntPreferences = TypedPreferences<int>;
using StringPreferences = TypedPreferences<std::string>;

extern template class TypedPreferences<float>;
extern template class TypedPreferences<int>;
extern template class TypedPreferences<std::string>;

}  // namespace Utilities::Preferences

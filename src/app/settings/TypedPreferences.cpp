/*
 * Reads and writes typed settings in the key-value store. Value checks a stored entry in three
 * steps, that it exists, has the right kind and is accepted by the setting, and answers with the
 * default when one fails. SetValue stores without asking Accepts, so an unusable value is caught
 * only when it is read back.
 */
#include "app/settings/TypedPreferences.h"

#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "platform/core/PreferenceStore.h"

namespace Utilities::Preferences {

namespace {
// The store answers with the fallback for a missing key and for one of another kind; a fallback no
// stored value can equal tells the two apart.
constexpr const char* kNoText = "\x01";
// The unnamed pointer is never read; its type picks the overload, since a return type alone can't.
std::optional<float> Read(const std::string& key, float*) {
    // NaN is unequal even to itself, so it has to be found with isnan and not with a comparison.
    const float v = engine::PreferenceStore::GetFloat(key, std::numeric_limits<float>::quiet_NaN());
    return std::isnan(v) ? std::nullopt : std::optional<float>(v);
}
std::optional<int> Read(const std::string& key, int*) {
    constexpr int kNone = std::numeric_limits<int>::min();
    const int v = engine::PreferenceStore::GetInt(key, kNone);
    return v == kNone ? std::nullopt : std::optional<int>(v);
}
std::optional<std::string> Read(const std::string& key, std::string*) {
    std::string v = engine::PreferenceStore::GetString(key, kNoText);
    return v == kNoText ? std::nullopt : std::optional<std::string>(std::move(v));
}
void Write(const std::string& key, float v) {
    engine::PreferenceStore::SetFloat(key, v);
}
void Write(const std::string& key, int v) {
    engine::PreferenceStore::SetInt(key, v);
}
void Write(const std::string& key, const std::string& v) {
    engine::PreferenceStore::SetString(key, v);
}
template <class T>
std::string Shown(const T& v) {
    // Text is quoted so that an empty value still shows in the warning.
    if constexpr (std::is_same_v<T, std::string>) {
        return "\"" + v + "\"";
    } else {
        return fmt::format("{}", v);
    }
}
}  // namespace

template <class T>
T TypedPreferences<T>::Value() const {
    // A missing key is normal for a setting never changed, so it gives the default without a
    // warning.
    if (!engine::PreferenceStore::HasKey(name)) return DefaultValue();
    std::optional<T> stored = Read(name, static_cast<T*>(nullptr));
    if (!stored) {
        WarnFallback("holds a value of another kind");
        return DefaultValue();
    }
    // A stored 7 where only 0 to 4 are accepted, for example, is logged as "holds 7, which it
    // cannot use".
    if (!Accepts(*stored)) {
        WarnFallback("holds " + Shown(*stored) + ", which it cannot use");
        return DefaultValue();
    }
    return *stored;
}

template <class T>
void TypedPreferences<T>::SetValue(const T& value) {
    // Stored before the event, so a listener that calls Value already reads the new value.
    Write(name, value);
    onChangeValue.Invoke(PreferenceValue(value));
}

template <class T>
void TypedPreferences<T>::_Value(const PreferenceValue& value) {
    // A value of another kind is dropped: nothing is stored and no event is raised.
    if (const T* v = std::get_if<T>(&value)) SetValue(*v);
}

// The method bodies are visible only here, so a further kind needs its line here, its extern line
// in the header and its own Read and Write.
template class TypedPreferences<float>;
template class TypedPreferences<int>;
template class TypedPreferences<std::string>;

}  // namespace Utilities::Preferences

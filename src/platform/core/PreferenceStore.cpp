/*
 * Keeps the preferences as one JSON object in memory and rewrites the whole file on each change.
 * Current loads the values when the file path differs from the one last loaded; the getters look
 * values up there through Get. Changes go through Put, which edits a copy, writes it and adopts it
 * only after the write succeeded. When the text does not parse, Read runs it through Salvage and
 * marks the file to be renamed before the next write.
 */
#include "platform/core/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/core/Application.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace engine {

namespace {

using nlohmann::json;

struct Store {
    std::string loadedFrom;
    json values = json::object();
    // The file could not be used: it is renamed aside before anything is written over it.
    bool keepAside = false;
};

std::string FilePath() {
    return Files::Join(Application::PersistentDataPath(), "preferences.json");
}

// The top-level members of a damaged text up to the damage. A number at the very end of the text
// may have been cut short, so it is not taken for a smaller one.
class Salvage final : public json::json_sax_t {
public:
    explicit Salvage(std::string_view text) : text_(text) {}

    json values = json::object();

    bool null() override { return Value(nullptr); }
    bool boolean(bool v) override { return Value(v); }
    bool number_integer(number_integer_t v) override { return Value(v); }
    bool number_unsigned(number_unsigned_t v) override { return Value(v); }
    bool number_float(number_float_t v, const string_t&) override { return Value(v); }
    bool string(string_t& v) override { return Value(v); }
    bool binary(binary_t&) override { return Value(nullptr); }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& k) override {
        // A following key shows that the previous member was complete, so that one is committed
        // now. Keys inside nested values are passed over.
        if (depth_ == 1 && topIsObject_) {
            Commit();
            key_ = k;
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        // In `{"a":1,"b":2` the member a is committed when key b arrives, but b is dropped: the
        // text ends in a digit, and the 2 might have been the start of 25.
        const bool cutNumber =
            pending_ && pending_->second.is_number() && !text_.empty() &&
            std::string_view("0123456789.eE+-").find(text_.back()) != std::string_view::npos;
        if (depth_ == 1 && !cutNumber) Commit();
        return false;
    }

private:
    bool Value(json v) {
        // key_ is set only for members of a top-level object, so array elements and nested values
        // fall through here.
        if (depth_ == 1 && key_) pending_ = {*key_, std::move(v)};
        key_.reset();
        return true;
    }
    bool Open(bool object) {
        if (depth_ == 0) topIsObject_ = object;
        if (depth_ == 1) key_.reset();  // nested values are not preferences
        ++depth_;
        return true;
    }
    bool Close() {
        // Closing the top level commits the last member, which has no following key to do it.
        // Damage after the closing brace therefore costs nothing.
        if (--depth_ == 0) Commit();
        return true;
    }
    void Commit() {
        if (pending_) values[pending_->first] = std::move(pending_->second);
        pending_.reset();
    }

    std::string_view text_;
    int depth_ = 0;
    bool topIsObject_ = false;
    // key_ waits for its value; pending_ holds a value read but not yet known to be complete.
    std::optional<std::string> key_;
    std::optional<std::pair<std::string, json>> pending_;
};

void Read(Store& store, const std::string& path) {
    if (Files::IsDirectory(path)) {
        Log::Error("The preferences file '" + path +
                   "' is a folder, not a file: no preference is read or kept");
        return;
    }
    if (!Files::Exists(path)) return;
    std::string text, why;
    try {
        text = Files::ReadAll(path);
    } catch (const std::exception& e) {
        why = e.what();
    }
    // An empty `why` means the text was read. If reading failed there is nothing to salvage, and
    // the values stay empty.
    if (why.empty()) {
        try {
            auto j = json::parse(text);
            if (j.is_object()) {
                store.values = std::move(j);
                return;
            }
            // Valid JSON of another kind, such as an array, yields no values but is still kept
            // aside.
            why = "it holds no set of values";
        } catch (const json::exception& e) {
            why = e.what();
            Salvage salvage(text);
            json::sax_parse(text, &salvage);
            store.values = std::move(salvage.values);
        }
    }
    store.keepAside = true;
    Log::Warning("The preferences file '" + path + "' cannot be read (" + why + "); " +
                 std::to_string(store.values.size()) +
                 " values were recovered from it, and it is kept aside before the next change");
}

// The values of the current data folder.
Store& Current() {
    static Store store;
    const std::string path = FilePath();
    if (store.loadedFrom != path) {
        // The path is recorded before reading, so a missing or damaged file is not read again on
        // every call, and values of the previous folder are gone even if nothing loads.
        store = Store{path};
        Read(store, path);
    }
    return store;
}

// Renames the damaged file to a name of its own beside it ("preferences.json.unreadable", "-2", ...).
void KeepAside(const std::string& path) {
    if (!Files::Exists(path) || Files::IsDirectory(path)) return;
    std::string aside = path + ".unreadable";
    // With `.unreadable` and `.unreadable-2` both taken, the loop ends at `.unreadable-3`.
    for (int n = 2; Files::Exists(aside); ++n)
        aside = path + ".unreadable-" + std::to_string(n);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    // Throwing leaves Put before WriteAtomic runs, so the damaged file is not overwritten.
    if (ec) throw FileError("Could not keep the unreadable file aside as '" + aside + "': " + ec.message());
    Log::Warning("The unreadable preferences file '" + path + "' is kept as '" + aside + "'");
}

template <class Change>
bool Put(Change&& change, const PreferenceStore::ErrorCallback& onError) {
    Store& store = Current();
    // Working on a copy leaves the values in memory untouched when the write fails.
    json next = store.values;
    change(next);
    const std::string path = FilePath();
    try {
        Files::CreateDirectories(Application::PersistentDataPath());
        if (store.keepAside) {
            KeepAside(path);
            // Cleared only once the rename went through; after a failure the next change tries
            // again.
            store.keepAside = false;
        }
        // dump throws on text that is not valid UTF-8, which is then reported like a failed write.
        Files::WriteAtomic(path, next.dump());
    } catch (const std::exception& e) {
        Log::Error("Could not write the preferences file '" + path + "': " + e.what());
        if (onError) onError();
        return false;
    }
    store.values = std::move(next);
    return true;
}

template <class T>
T Get(std::string_view key, T fallback, bool (json::*is)() const noexcept) {
    const json& values = Current().values;
    auto it = values.find(std::string(key));
    // A value of another type counts as absent, since get would throw on it. HasKey can thus be
    // true while the getter returns the fallback.
    if (it == values.end() || !((*it).*is)()) return fallback;
    return it->get<T>();
}

template <class T>
bool Set(std::string_view key, T value, const PreferenceStore::ErrorCallback& onError) {
    return Put([&](json& values) { values[std::string(key)] = std::move(value); }, onError);
}

}  // namespace

bool PreferenceStore::HasKey(std::string_view key) {
    return Current().values.contains(std::string(key));
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) {
    return Get<std::string>(key, std::string(fallback), &json::is_string);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) {
    // A number stored by SetFloat gives the fallback here, even 3.0, whereas GetFloat accepts
    // integers too.
    return Get<int>(key, fallback, &json::is_number_integer);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) {
    return Get<float>(key, fallback, &json::is_number);
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value, const ErrorCallback& onError) {
    return Set(key, std::string(value), onError);
}
bool PreferenceStore::SetInt(std::string_view key, int value, const ErrorCallback& onError) {
    return Set(key, value, onError);
}
bool PreferenceStore::SetFloat(std::string_view key, float value, const ErrorCallback& onError) {
    return Set(key, value, onError);
}

bool PreferenceStore::DeleteKey(std::string_view key, const ErrorCallback& onError) {
    // Deleting an absent key succeeds without touching the file.
    if (!HasKey(key)) return true;
    return Put([&](json& values) { values.erase(std::string(key)); }, onError);
}

}  // namespace engine

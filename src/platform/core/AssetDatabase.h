/*
 * Fills C++ objects from JSON by recursion. A class lists its members in Fields; JsonFieldReader
 * visits them and passes each to the ReadJsonValue overload for its type, which may build another
 * reader for a nested object. The overload for AssetRef calls back into AssetDatabase::LoadAny, so
 * loading one asset pulls in those it refers to. AssetTypes supplies the functions that create,
 * fill and copy a class known just by its name or runtime type. Register classes first, then load.
 */
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/Color.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Templates.h"

// The JSON reader of data assets, the registry of their classes and the database that loads them.
namespace engine {

// Where a value sits, for error messages: the file and a path such as "weapons[2].damage". The
// file is held by reference and must outlive the context. Fail does not return, so readers may use
// the value right after their check.
struct JsonContext {
    const std::string& file;
    std::string field;
    [[noreturn]] void Fail(const std::string& what) const;
};

// Declared ahead because the requires clauses below name it, while its own body needs the readers
// declared first.
class JsonFieldReader;

// The readers of each kind of field, declared before any use so that containers of any of them work.
void ReadJsonValue(const nlohmann::json& j, bool& out, const JsonContext& ctx);
void ReadJsonValue(const nlohmann::json& j, std::string& out, const JsonContext& ctx);
void ReadJsonValue(const nlohmann::json& j, float& out, const JsonContext& ctx);
void ReadJsonValue(const nlohmann::json& j, double& out, const JsonContext& ctx);
void ReadJsonValue(const nlohmann::json& j, glm::vec2& out, const JsonContext& ctx);
void ReadJsonValue(const nlohmann::json& j, glm::vec3& out, const JsonContext& ctx);
void ReadJsonValue(const nlohmann::json& j, glm::vec4& out, const JsonContext& ctx);
// Color has Fields too and so also matches the generic object reader; the non-template overload is
// preferred, which is what lets hex texts through.
void ReadJsonValue(const nlohmann::json& j, Color& out, const JsonContext& ctx);
void ReadJsonValue(const nlohmann::json& j, Template& out, const JsonContext& ctx);
template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) void ReadJsonValue(const nlohmann::json& j,
                                                                               T& out,
                                                                               const JsonContext& ctx);
template <class T>
requires std::is_enum_v<T>
void ReadJsonValue(const nlohmann::json& j, T& out, const JsonContext& ctx);
template <class T>
void ReadJsonValue(const nlohmann::json& j, std::vector<T>& out, const JsonContext& ctx);
template <class T, size_t N>
void ReadJsonValue(const nlohmann::json& j, std::array<T, N>& out, const JsonContext& ctx);
template <class T>
void ReadJsonValue(const nlohmann::json& j, std::map<std::string, T>& out, const JsonContext& ctx);
template <class T>
void ReadJsonValue(const nlohmann::json& j, std::optional<T>& out, const JsonContext& ctx);
template <class T>
void ReadJsonValue(const nlohmann::json& j, AssetRef<T>& out, const JsonContext& ctx);
template <class T>
requires requires(T& t, JsonFieldReader& r) {
    t.Fields(r);
}
void ReadJsonValue(const nlohmann::json& j, T& out, const JsonContext& ctx);
// An object of a class with Fields held by pointer (null for a JSON null), for values that others link to.
template <class T>
requires requires(T& t, JsonFieldReader& r) {
    t.Fields(r);
}
void ReadJsonValue(const nlohmann::json& j, std::shared_ptr<T>& out, const JsonContext& ctx);

// The Fields visitor that fills an object from a JSON object. Members absent from the JSON keep the
// value the class gives them (the editor default).
class JsonFieldReader {
public:
    // Keeps references to the JSON object and the file name, so both must outlive the reader; the
    // path is its own copy.
    JsonFieldReader(const nlohmann::json& object, const std::string& file, std::string path)
        : object_(object), file_(file), path_(std::move(path)) {}

    // Called once per member, in the order Fields lists them, so code after a call in Fields
    // already sees that member filled. JSON members that Fields does not name are ignored. The
    // path grows by a dot: "hit" and "min" give "hit.min", while at the top level the name stands
    // alone.
    template <class T>
    void operator()(const char* name, T& field) {
        auto it = object_.find(name);
        if (it == object_.end()) return;
        ReadJsonValue(*it, field, JsonContext{file_, path_.empty() ? std::string(name) : path_ + "." + name});
    }

private:
    const nlohmann::json& object_;
    const std::string& file_;
    std::string path_;
};

// Asset classes are registered by the name their JSON files give under "$type".
class AssetTypes {
public:
    // What the database can do with a class it knows by name. load and clone cast without a check,
    // so they must be given an object of the class the entry was registered for.
    struct Entry {
        std::string name;
        std::function<std::shared_ptr<DataAsset>()> create;
        std::function<void(DataAsset&, JsonFieldReader&)> load;
        std::function<std::shared_ptr<DataAsset>(const DataAsset&)> clone;
    };
    // T needs a default constructor for create, a copy constructor for clone and a Fields that
    // accepts JsonFieldReader. The entry can then be found by name for loading and by type for
    // cloning.
    template <class T>
    static void Register(const std::string& typeName) {
        static_assert(std::is_base_of_v<DataAsset, T>);
        Add(typeid(T),
            Entry{typeName, [] { return std::make_shared<T>(); },
                  [](DataAsset& a, JsonFieldReader& r) { static_cast<T&>(a).Fields(r); },
                  [](const DataAsset& a) { return std::make_shared<T>(static_cast<const T&>(a)); }});
    }
    static const Entry* Find(const std::string& typeName);
    static const Entry* Find(std::type_index type);
    static void ClearRegistry();

private:
    static void Add(std::type_index type, Entry entry);
};

// A fresh copy of an asset, of its most derived class (references to other assets are shared).
template <class T>
std::shared_ptr<T> CloneAsset(const T& asset) {
    // typeid of a reference gives the runtime class, so a derived asset passed as its base is
    // copied whole and not sliced. The copy does not enter the cache.
    const AssetTypes::Entry* entry = AssetTypes::Find(std::type_index(typeid(asset)));
    if (!entry) throw AssetError(std::string("Asset class is not registered: ") + typeid(asset).name());
    return std::dynamic_pointer_cast<T>(entry->clone(asset));
}

// Loads data assets from JSON files under the resources folder, found by path ("Data/GameValues").
class AssetDatabase {
public:
    // Throws AssetError naming the file (and the field) on a missing, malformed or mistyped asset.
    static std::shared_ptr<DataAsset> LoadAny(const std::string& path);
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        auto any = LoadAny(path);
        // Checked on every call, because the cache is shared by all classes and the same path may
        // be asked for as different types.
        auto typed = std::dynamic_pointer_cast<T>(any);
        if (!typed) throw AssetError(FileOf(path) + ": the asset is not of the expected class");
        return typed;
    }
    // Every asset of class T (or derived) under a folder, in path order.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
        std::vector<std::shared_ptr<T>> out;
        for (const std::string& path : AssetPathsIn(folder)) {
            // The class is tested before loading, so files of other classes are skipped without
            // reading their fields. Their JSON and "$type" must still be valid, or the whole call
            // throws.
            if (!IsOfClass(path, [](const DataAsset& a) { return dynamic_cast<const T*>(&a) != nullptr; }))
                continue;
            out.push_back(Load<T>(path));
        }
        return out;
    }
    // Loads on a later frame and continues on the main thread.
    template <class T>
    static void LoadAsync(const std::string& path, std::function<void(std::shared_ptr<T>)> onDone,
                          std::function<void(const std::string&)> onError = {}) {
        // onError is copied into the first callback, not moved, because it is needed twice: there
        // for an asset of the wrong class, and as the last argument for a failed load. With an
        // empty onDone the call still leaves the asset in the cache.
        LoadAnyAsync(
            path,
            [onDone = std::move(onDone), onError, path](std::shared_ptr<DataAsset> a) {
                auto typed = std::dynamic_pointer_cast<T>(a);
                if (typed) {
                    if (onDone) onDone(typed);
                } else if (onError) {
                    onError(FileOf(path) + ": the asset is not of the expected class");
                }
            },
            onError);
    }
    static void LoadAnyAsync(const std::string& path, std::function<void(std::shared_ptr<DataAsset>)> onDone,
                             std::function<void(const std::string&)> onError);
    static void Release(const std::string& path);
    static void ClearCache();
    static std::vector<std::string> AssetPathsIn(const std::string& folder);
    static std::string FileOf(const std::string& path);

private:
    static bool IsOfClass(const std::string& path, const std::function<bool(const DataAsset&)>& test);
};

// ---- the readers --------------------------------------------------------------------------------

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) void ReadJsonValue(const nlohmann::json& j,
                                                                               T& out,
                                                                               const JsonContext& ctx) {
    // The parser stores whole numbers without a sign as unsigned and negative ones as signed,
    // hence two checks. Into a uint8_t, 255 fits, while 256 and -1 are out of range. A number
    // written as 3.0 is a float and is refused.
    if (j.is_number_integer() || j.is_number_unsigned()) {
        if (j.is_number_unsigned()) {
            const auto v = j.get<uint64_t>();
            if (v > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                ctx.Fail("the number is out of range");
            out = static_cast<T>(v);
        } else {
            const auto v = j.get<int64_t>();
            // The v > 0 test guards the cast: -1 as uint64_t is the largest value there is and
            // would wrongly fail the upper limit.
            if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max()))) {
                ctx.Fail("the number is out of range");
            }
            out = static_cast<T>(v);
        }
        return;
    }
    ctx.Fail("expected a whole number");
}

// Enums are read as the number behind them, under the range check of the underlying type; a name
// given as text is refused.
template <class T>
requires std::is_enum_v<T>
void ReadJsonValue(const nlohmann::json& j, T& out, const JsonContext& ctx) {
    std::underlying_type_t<T> raw{};
    ReadJsonValue(j, raw, ctx);
    out = static_cast<T>(raw);
}

template <class T>
void ReadJsonValue(const nlohmann::json& j, std::vector<T>& out, const JsonContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list");
    // The JSON list replaces the default list and is not appended to it.
    out.clear();
    out.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        // Every item starts from the defaults of T, so fields missing in one item do not take over
        // values from the one before.
        T item{};
        ReadJsonValue(j[i], item, JsonContext{ctx.file, ctx.field + "[" + std::to_string(i) + "]"});
        out.push_back(std::move(item));
    }
}

// The length must match exactly. Elements are filled in place, so an object element with absent
// fields keeps the default its own slot had.
template <class T, size_t N>
void ReadJsonValue(const nlohmann::json& j, std::array<T, N>& out, const JsonContext& ctx) {
    if (!j.is_array() || j.size() != N) ctx.Fail("expected a list of " + std::to_string(N));
    for (size_t i = 0; i < N; ++i) {
        ReadJsonValue(j[i], out[i], JsonContext{ctx.file, ctx.field + "[" + std::to_string(i) + "]"});
    }
}

// Replaces the whole map. Each key becomes part of the error path, as in "prices.wood".
template <class T>
void ReadJsonValue(const nlohmann::json& j, std::map<std::string, T>& out, const JsonContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object");
    out.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
        T item{};
        ReadJsonValue(it.value(), item, JsonContext{ctx.file, ctx.field + "." + it.key()});
        out.emplace(it.key(), std::move(item));
    }
}

// null empties the optional, while an absent member does not get here and keeps its default. A
// value is read into a fresh T, so nothing of an earlier content remains.
template <class T>
void ReadJsonValue(const nlohmann::json& j, std::optional<T>& out, const JsonContext& ctx) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    T item{};
    ReadJsonValue(j, item, ctx);
    out = std::move(item);
}

// null and an empty text both give an empty reference. When two assets refer to each other,
// LoadAny returns the first from the cache while its fields are still being read, so a Fields
// method must not rely on the contents of a referenced asset.
template <class T>
void ReadJsonValue(const nlohmann::json& j, AssetRef<T>& out, const JsonContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
        out = {};
        return;
    }
    if (!j.is_string()) ctx.Fail("expected the path of an asset");
    out.path = j.get<std::string>();
    std::shared_ptr<DataAsset> any;
    try {
        any = AssetDatabase::LoadAny(out.path);
    } catch (const AssetError& e) {
        // Wraps the inner error, so the message names the referring file and field as well as the
        // asset that failed.
        ctx.Fail(std::string("the referenced asset failed to load: ") + e.what());
    }
    out.asset = std::dynamic_pointer_cast<T>(any);
    if (!out.asset) ctx.Fail("the asset '" + out.path + "' is not of the expected class");
}

template <class T>
requires requires(T& t, JsonFieldReader& r) {
    t.Fields(r);
}
// Fills the object in place, so members absent from a nested object keep what the enclosing class
// set for them.
void ReadJsonValue(const nlohmann::json& j, T& out, const JsonContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object");
    JsonFieldReader reader(j, ctx.file, ctx.field);
    out.Fields(reader);
}

template <class T>
requires requires(T& t, JsonFieldReader& r) {
    t.Fields(r);
}
void ReadJsonValue(const nlohmann::json& j, std::shared_ptr<T>& out, const JsonContext& ctx) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    // Reads into a new object and hands it over when done, so an object that out already shared
    // with others is left unchanged, also when reading fails.
    auto made = std::make_shared<T>();
    ReadJsonValue(j, *made, ctx);
    out = std::move(made);
}

}  // namespace engine

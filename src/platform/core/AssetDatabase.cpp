/*
 * Turns an asset path into a filled, shared object. LoadAny normalises the path, tries the cache,
 * parses the file with its bases merged in, looks up the class under "$type", creates an empty
 * object and lets JsonFieldReader fill it. The readers at the end handle the plain kinds and
 * report bad values through JsonContext::Fail. Classes must be registered before the first load
 * that names them. Registry and cache are process-wide and take no lock, so calls need to stay on
 * one thread.
 */
#include "platform/core/AssetDatabase.h"

#include <map>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"

namespace engine {

namespace {
struct Registry {
    std::map<std::string, AssetTypes::Entry> byName;
    std::map<std::type_index, std::string> byType;
};
// Built at first use, so classes can be registered from static initialisers whatever the order of
// the source files.
Registry& Types() {
    static Registry registry;
    return registry;
}
std::map<std::string, std::shared_ptr<DataAsset>>& Cache() {
    static std::map<std::string, std::shared_ptr<DataAsset>> cache;
    return cache;
}
// Makes "Data/GameValues.json" and "Data/GameValues" the same cache key. The size test leaves a
// bare ".json" alone, which would otherwise become an empty path.
std::string Normalise(std::string path) {
    if (path.size() > 5 && path.ends_with(".json")) path.resize(path.size() - 5);
    return path;
}
// Turns file and syntax errors into AssetError, the one type that LoadAnyAsync and the asset
// reference reader catch.
nlohmann::json ParseFile(const std::string& file) {
    std::string text;
    try {
        text = Files::ReadAll(file);
    } catch (const FileError&) {
        throw AssetError(file + ": the asset file is missing");
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw AssetError(file + ": malformed JSON: " + e.what());
    }
}
// An asset file may name another one under "$base": it then holds the base's fields with its own
// laid over them (objects merged field by field, anything else replaced), so variants of one asset
// (the levels of a weapon line) keep its values in one place. Bases may have bases of their own.
nlohmann::json ParseAsset(const std::string& file, int depth = 0) {
    nlohmann::json json = ParseFile(file);
    if (!json.is_object()) return json;
    auto base = json.find("$base");
    if (base == json.end()) return json;
    if (!base->is_string() || base->get<std::string>().empty())
        throw AssetError(file + ": field '$base': expected the path of an asset");
    constexpr int kDeepest = 16;
    // The asked-for file has depth 0, so a chain of 16 bases still loads; a file at depth 16 that
    // names yet another base ends here. This is also what stops a real circle.
    if (depth >= kDeepest) throw AssetError(file + ": field '$base': the bases go round in a circle");
    const std::string baseFile = AssetDatabase::FileOf(base->get<std::string>());
    nlohmann::json merged;
    try {
        merged = ParseAsset(baseFile, depth + 1);
    } catch (const AssetError& e) {
        // Each level puts its own file in front, so the message shows the whole chain from the
        // asked-for asset down to the failing base.
        throw AssetError(file + ": field '$base': " + e.what());
    }
    if (!merged.is_object()) throw AssetError(file + ": field '$base': the base is no asset object");
    json.erase("$base");
    // A JSON merge patch: base {"hit": {"min": 2, "max": 5}} with own {"hit": {"max": 8}} gives
    // min 2, max 8. Lists are replaced whole, and an own null removes the base's field, which then
    // falls back to the class default.
    merged.merge_patch(json);
    return merged;
}
// Sees the merged JSON, so a variant may inherit "$type" from its base. The returned reference
// points into the registry and ends with ClearRegistry.
const AssetTypes::Entry& EntryOf(const nlohmann::json& json, const std::string& file) {
    if (!json.is_object()) throw AssetError(file + ": an asset file must hold one JSON object");
    auto type = json.find("$type");
    if (type == json.end() || !type->is_string())
        throw AssetError(file + ": field '$type': missing asset class");
    const AssetTypes::Entry* entry = AssetTypes::Find(type->get<std::string>());
    if (!entry)
        throw AssetError(file + ": field '$type': unknown asset class '" + type->get<std::string>() + "'");
    return *entry;
}
}  // namespace

void JsonContext::Fail(const std::string& what) const {
    throw AssetError(file + ": field '" + field + "': " + what);
}

void AssetTypes::Add(std::type_index type, Entry entry) {
    auto& r = Types();
    // The name is copied here before the next line moves the entry away. Registering a name again
    // replaces its entry.
    r.byType[type] = entry.name;
    r.byName[entry.name] = std::move(entry);
}

const AssetTypes::Entry* AssetTypes::Find(const std::string& typeName) {
    auto& r = Types();
    auto it = r.byName.find(typeName);
    return it == r.byName.end() ? nullptr : &it->second;
}

// Goes from type to name to entry, so each entry is stored once, under its name.
const AssetTypes::Entry* AssetTypes::Find(std::type_index type) {
    auto& r = Types();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : Find(it->second);
}

void AssetTypes::ClearRegistry() {
    Types().byName.clear();
    Types().byType.clear();
}

std::string AssetDatabase::FileOf(const std::string& path) {
    return Files::Join(Application::ResourcesPath(), Normalise(path) + ".json");
}

std::shared_ptr<DataAsset> AssetDatabase::LoadAny(const std::string& rawPath) {
    const std::string path = Normalise(rawPath);
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    const std::string file = FileOf(path);
    const nlohmann::json json = ParseAsset(file);
    const AssetTypes::Entry& entry = EntryOf(json, file);
    std::shared_ptr<DataAsset> asset = entry.create();
    asset->assetPath_ = path;
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path becomes
    // the name.
    asset->name_ = path.substr(path.find_last_of('/') + 1);
    // Cached before its fields are read, so assets that refer to each other resolve.
    cache[path] = asset;
    try {
        JsonFieldReader reader(json, file, "");
        entry.load(*asset, reader);
    } catch (...) {
        // A half-filled asset must not stay cached, or the next load would return it as if it were
        // finished.
        cache.erase(path);
        throw;
    }
    return asset;
}

// Creates an empty object of the file's class and tests that, so no fields are read and no
// referenced assets are loaded for files that do not match.
bool AssetDatabase::IsOfClass(const std::string& path, const std::function<bool(const DataAsset&)>& test) {
    if (auto it = Cache().find(Normalise(path)); it != Cache().end()) return test(*it->second);
    const std::string file = FileOf(path);
    const nlohmann::json json = ParseAsset(file);
    auto probe = EntryOf(json, file).create();
    return test(*probe);
}

void AssetDatabase::LoadAnyAsync(const std::string& path,
                                 std::function<void(std::shared_ptr<DataAsset>)> onDone,
                                 std::function<void(const std::string&)> onError) {
    // The path and both callbacks are captured by value, since the caller's own may be gone when
    // the posted call runs.
    Engine::Post([path, onDone = std::move(onDone), onError = std::move(onError)] {
        std::shared_ptr<DataAsset> asset;
        try {
            asset = LoadAny(path);
        } catch (const AssetError& e) {
            if (onError) onError(e.what());
            return;
        }
        // Outside the try block, so an AssetError thrown by the callback is not reported as a
        // failed load.
        if (onDone) onDone(asset);
    });
}

void AssetDatabase::Release(const std::string& path) {
    // Drops the cache's share alone: holders keep their object, and the next load builds a second,
    // separate one.
    Cache().erase(Normalise(path));
}
void AssetDatabase::ClearCache() {
    Cache().clear();
}

std::vector<std::string> AssetDatabase::AssetPathsIn(const std::string& folder) {
    std::vector<std::string> out;
    const std::string root = Application::ResourcesPath();
    for (const std::string& file : Files::List(Files::Join(root, folder), true, ".json")) {
        // Cuts the root and its slash: with root "/res", "/res/Data/A.json" becomes "Data/A.json".
        // This relies on listed files starting with the root exactly as it is written.
        std::string relative = file.substr(root.size() + (root.ends_with('/') ? 0 : 1));
        out.push_back(Normalise(relative));
    }
    return out;
}

// ---- readers of the plain kinds -----------------------------------------------------------------

void ReadJsonValue(const nlohmann::json& j, bool& out, const JsonContext& ctx) {
    if (!j.is_boolean()) ctx.Fail("expected true or false");
    out = j.get<bool>();
}

void ReadJsonValue(const nlohmann::json& j, std::string& out, const JsonContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a text");
    out = j.get<std::string>();
}

void ReadJsonValue(const nlohmann::json& j, float& out, const JsonContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected a number");
    out = j.get<float>();
}

void ReadJsonValue(const nlohmann::json& j, double& out, const JsonContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected a number");
    out = j.get<double>();
}

namespace {
// Takes a list of exactly N numbers or an object with named members. Members missing from the
// object keep their value: {"y": 2} read into (1, 1, 1) gives (1, 2, 1).
template <int N, class V>
void ReadVector(const nlohmann::json& j, V& out, const JsonContext& ctx) {
    static const char* names[] = {"x", "y", "z", "w"};
    if (j.is_array()) {
        if (j.size() != N) ctx.Fail("expected " + std::to_string(N) + " numbers");
        for (int i = 0; i < N; ++i) {
            if (!j[i].is_number()) ctx.Fail("expected " + std::to_string(N) + " numbers");
            out[i] = j[i].get<float>();
        }
        return;
    }
    if (!j.is_object()) ctx.Fail("expected a vector");
    for (int i = 0; i < N; ++i) {
        auto it = j.find(names[i]);
        if (it == j.end()) continue;
        if (!it->is_number()) ctx.Fail(std::string("expected a number for ") + names[i]);
        out[i] = it->get<float>();
    }
}
}  // namespace

void ReadJsonValue(const nlohmann::json& j, glm::vec2& out, const JsonContext& ctx) {
    ReadVector<2>(j, out, ctx);
}
void ReadJsonValue(const nlohmann::json& j, glm::vec3& out, const JsonContext& ctx) {
    ReadVector<3>(j, out, ctx);
}
void ReadJsonValue(const nlohmann::json& j, glm::vec4& out, const JsonContext& ctx) {
    ReadVector<4>(j, out, ctx);
}

// Malformed hex fails the load here, whereas Color::FromHex would turn it into white. In the
// object form, absent channels keep the value they had.
void ReadJsonValue(const nlohmann::json& j, Color& out, const JsonContext& ctx) {
    if (j.is_string()) {
        auto parsed = Color::ParseHex(j.get<std::string>());
        if (!parsed) ctx.Fail("expected a colour as \"#rrggbb\" or \"#rrggbbaa\"");
        out = *parsed;
        return;
    }
    if (!j.is_object()) ctx.Fail("expected a colour");
    JsonFieldReader reader(j, ctx.file, ctx.field);
    out.Fields(reader);
}

void ReadJsonValue(const nlohmann::json& j, Template& out, const JsonContext& ctx) {
    if (j.is_null()) {
        out = Template();
        return;
    }
    if (!j.is_string()) ctx.Fail("expected the name of a template");
    out = Template(j.get<std::string>());
}

}  // namespace engine

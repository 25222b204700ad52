/*
 * Builds action maps from JSON and keeps a process-wide list of the assets alive. The constructor
 * and destructor maintain that list, and UpdateAll walks it to pass the frame's update down to the
 * maps and their actions. Enabling, disabling and lookups go the same way, from asset to map to
 * action.
 */
#include "platform/core/InputActionAsset.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

namespace {
// Never destroyed: an asset owned by a scene still alive at the process's end is destroyed after the
// function-local statics made before it, and it takes itself off this list then.
std::vector<InputActionAsset*>& Live() {
    static auto* live = new std::vector<InputActionAsset*>;
    return *live;
}

// A missing key or a value that is not a string gives an empty string, so optional fields need no
// check by the caller.
std::string Text(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

InputActionAsset::InputActionAsset() {
    Live().push_back(this);
}

InputActionAsset::~InputActionAsset() {
    std::erase(Live(), this);
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view json) {
    // With exceptions turned off, malformed text comes back as a discarded value, which lets the
    // next line report it with the same error as a document that is no object.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) throw std::runtime_error("input actions: not a JSON object");
    // The asset joins the live list here, before it is filled. If a later step throws, the
    // unique_ptr destroys it and the destructor takes it off again.
    std::unique_ptr<InputActionAsset> asset(new InputActionAsset());
    asset->name = Text(doc, "name");
    for (const auto& m : doc.value("maps", nlohmann::json::array())) {
        auto map = std::make_unique<InputActionMap>();
        map->name = Text(m, "name");
        for (const auto& a : m.value("actions", nlohmann::json::array())) {
            auto action = std::make_unique<InputAction>();
            action->name = Text(a, "name");
            action->type = Text(a, "type");
            action->expectedControlType = Text(a, "expectedControlType");
            action->interactions = Text(a, "interactions");
            map->actions.push_back(std::move(action));
        }
        // Bindings come after the actions because each one is attached by action name. If two
        // actions of a map share a name, the first gets the bindings.
        for (const auto& b : m.value("bindings", nlohmann::json::array())) {
            InputAction* action = map->FindAction(Text(b, "action"));
            if (!action) {
                throw std::runtime_error("input actions: binding \"" + Text(b, "path") + "\" of map \"" +
                                         map->name + "\" names no action \"" + Text(b, "action") + "\"");
            }
            action->bindings.push_back({Text(b, "path"), Text(b, "interactions")});
        }
        asset->actionMaps.push_back(std::move(map));
    }
    for (const auto& s : doc.value("controlSchemes", nlohmann::json::array())) {
        asset->controlSchemes.push_back(Text(s, "name"));
    }
    return asset;
}

// True as soon as one map is enabled, so it does not mean that all are. An asset without maps
// reports false even after Enable.
bool InputActionAsset::Enabled() const {
    return std::any_of(actionMaps.begin(), actionMaps.end(), [](auto& m) { return m->Enabled(); });
}

void InputActionAsset::Enable() {
    for (auto& map : actionMaps)
        map->Enable();
}

void InputActionAsset::Disable() {
    for (auto& map : actionMaps)
        map->Disable();
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view mapName) const {
    for (auto& map : actionMaps) {
        if (map->name == mapName) return map.get();
    }
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view actionName) const {
    // Splits at the first slash: "A/B/C" looks for action "B/C" in map "A". An unknown map gives
    // null, with no search of the other maps. Without a slash the first map holding the name wins.
    if (const size_t slash = actionName.find('/'); slash != std::string_view::npos) {
        InputActionMap* map = FindActionMap(actionName.substr(0, slash));
        return map ? map->FindAction(actionName.substr(slash + 1)) : nullptr;
    }
    for (auto& map : actionMaps) {
        if (InputAction* action = map->FindAction(actionName)) return action;
    }
    return nullptr;
}

// The pointers stay owned by the maps, so they must not outlive the asset.
std::vector<InputAction*> InputActionAsset::AllActions() const {
    std::vector<InputAction*> all;
    for (const auto& map : actionMaps) {
        for (const auto& action : map->actions)
            all.push_back(action.get());
    }
    return all;
}

void InputActionAsset::UpdateAll() {
    // By index: a callback may make or drop an asset.
    for (size_t i = 0; i < Live().size(); ++i) {
        for (auto& map : Live()[i]->actionMaps)
            map->Update();
    }
}

}  // namespace engine

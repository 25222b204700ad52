#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/InputActionMap.h"

namespace engine {

// Action maps built from a JSON description:
//   {"name": ..., "maps": [{"name": ..., "actions": [{"name", "type", "expectedControlType",
//    "interactions"}], "bindings": [{"path", "interactions", "action"}]}], "controlSchemes": [...]}
// An enabled asset reads the input once per frame, right after the frame's input is applied.
class InputActionAsset {
public:
    // Throws std::runtime_error naming what is wrong with the description.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view json);
    ~InputActionAsset();

    std::string name;
    std::vector<std::unique_ptr<InputActionMap>> actionMaps;
    std::vector<std::string> controlSchemes;
    std::optional<std::string> bindingMask;
    std::optional<std::vector<std::string>> devices;

    bool Enabled() const;
    void Enable();
    void Disable();
    InputActionMap* FindActionMap(std::string_view mapName) const;
    // An action by "Map/Action" or by its name in any map.
    InputAction* FindAction(std::string_view actionName) const;
    // Every action of every map, in order.
    std::vector<InputAction*> AllActions() const;

    // Updates every live asset's enabled maps; called by Input::BeginFrame.
    static void UpdateAll();

private:
    InputActionAsset();
};

}  // namespace engine

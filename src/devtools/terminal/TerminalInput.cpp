/*
 * Turns an embedded JSON description of key bindings into an input asset and keeps direct pointers
 * to its map and six actions. The constructor resolves the names once and throws if one is
 * missing, so the accessors need no lookup. The asset owns the map and actions; the cached
 * pointers are borrowed and must not be used after Dispose releases it. A listener is wired
 * through SetCallbacks, while Enable and Disable switch the whole asset or, in the nested class,
 * just the map.
 */
#include "devtools/terminal/TerminalInput.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Utilities::Terminal {

// The names under "actions" must match the strings the constructor looks up, or construction
// throws. Several bindings may name one action, so a second key needs just another entry here.
const char* TerminalInput::Description() {
    return R"({
  "name": "TerminalInput",
  "maps": [{
    "name": "Terminal",
    "actions": [
      {"name": "Open", "type": "Button", "expectedControlType": "Button", "interactions": "Press"},
      {"name": "Up", "type": "Button", "expectedControlType": "Button", "interactions": "Press"},
      {"name": "Down", "type": "Button", "expectedControlType": "Button", "interactions": "Press"},
      {"name": "Close", "type": "Button", "expectedControlType": "Button", "interactions": "Press"},
      {"name": "Left", "type": "Button", "expectedControlType": "Button", "interactions": "Press"},
      {"name": "Right", "type": "Button", "expectedControlType": "Button", "interactions": "Press"}
    ],
    "bindings": [
      {"path": "<Keyboard>/backquote", "interactions": "", "action": "Open"},
      {"path": "<Keyboard>/f1", "interactions": "", "action": "Open"},
      {"path": "<Keyboard>/upArrow", "interactions": "", "action": "Up"},
      {"path": "<Keyboard>/downArrow", "interactions": "", "action": "Down"},
      {"path": "<Keyboard>/escape", "interactions": "", "action": "Close"},
      {"path": "<Keyboard>/leftArrow", "interactions": "", "action": "Left"},
      {"path": "<Keyboard>/tab", "interactions": "", "action": "Right"}
    ]
  }],
  "controlSchemes": []
})";
}

TerminalInput::TerminalInput() : asset_(engine::InputActionAsset::FromJson(Description())) {
    terminal_.map_ = asset_->FindActionMap("Terminal");
    if (!terminal_.map_) throw std::logic_error("TerminalInput: the description has no map \"Terminal\"");
    auto find = [this](const char* name) {
        engine::InputAction* action = terminal_.map_->FindAction(name);
        if (!action) throw std::logic_error(fmt::format("TerminalInput: the map has no action \"{}\"", name));
        return action;
    };
    terminal_.open_ = find("Open");
    terminal_.up_ = find("Up");
    terminal_.down_ = find("Down");
    terminal_.close_ = find("Close");
    terminal_.left_ = find("Left");
    terminal_.right_ = find("Right");
}

void TerminalInput::Enable() {
    if (asset_) asset_->Enable();
}

void TerminalInput::Disable() {
    if (asset_) asset_->Disable();
}

// Matches by pointer identity, so an action of the same name from another asset is not found.
// After Dispose the list is empty and the answer is false.
bool TerminalInput::Contains(const engine::InputAction* action) const {
    for (engine::InputAction* each : Actions()) {
        if (each == action) return true;
    }
    return false;
}

std::vector<engine::InputAction*> TerminalInput::Actions() const {
    std::vector<engine::InputAction*> all;
    if (!asset_) return all;
    for (auto& map : asset_->actionMaps) {
        for (auto& action : map->actions)
            all.push_back(action.get());
    }
    return all;
}

void TerminalInput::Dispose() {
    // The callbacks are detached while the actions they hang on still exist; the asset goes last.
    // A second call finds null pointers and an empty asset, so an explicit Dispose may precede the
    // destructor's.
    terminal_.SetCallbacks(nullptr);
    terminal_.map_ = nullptr;
    terminal_.open_ = terminal_.up_ = terminal_.down_ = terminal_.close_ = terminal_.left_ =
        terminal_.right_ = nullptr;
    asset_.reset();
}

void TerminalInput::TerminalActions::Enable() {
    if (map_) map_->Enable();
}

void TerminalInput::TerminalActions::Disable() {
    if (map_) map_->Disable();
}

bool TerminalInput::TerminalActions::enabled() const {
    return map_ && map_->Enabled();
}

void TerminalInput::TerminalActions::SetCallbacks(ITerminalActions* listener) {
    // Clearing comes before the null test, because a null listener is the way to detach the
    // current one.
    callbacks_.Clear();
    if (!listener || !map_) return;
    using Handler = void (ITerminalActions::*)(const engine::InputActionContext&);
    const std::pair<engine::InputAction*, Handler> wiring[] = {
        {open_, &ITerminalActions::OnOpen}, {up_, &ITerminalActions::OnUp},
        {down_, &ITerminalActions::OnDown}, {close_, &ITerminalActions::OnClose},
        {left_, &ITerminalActions::OnLeft}, {right_, &ITerminalActions::OnRight}};
    // The closure keeps the raw listener pointer, so the listener must stay alive until it is
    // replaced or detached.
    for (const auto& [action, handler] : wiring)
        callbacks_.Attach(
            *action, [listener, h = handler](const engine::InputActionContext& c) { (listener->*h)(c); });
}

}  // namespace Utilities::Terminal

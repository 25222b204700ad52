/*
 * Builds an input asset from embedded JSON and routes its four actions to one listener object. The
 * constructor looks up the map and the actions once and keeps raw pointers to them, which are
 * valid only until Dispose. SetCallbacks connects a listener, and Enable or EnableGame switches
 * the input on.
 */
#include "combat/input/TouchControls.h"

#include <stdexcept>

// The map and action names here must match the lookups in the constructor.
const char* TouchControls::Description() {
    return R"({
  "name": "TouchControls",
  "maps": [{
    "name": "Game",
    "actions": [
      {"name": "ShootPress", "type": "Button", "expectedControlType": "Button", "interactions": "Hold"},
      {"name": "Shoot", "type": "PassThrough", "expectedControlType": "Vector2", "interactions": ""},
      {"name": "Up", "type": "PassThrough", "expectedControlType": "", "interactions": ""},
      {"name": "Down", "type": "PassThrough", "expectedControlType": "", "interactions": ""}
    ],
    "bindings": [
      {"path": "<Mouse>/position", "interactions": "", "action": "Shoot"},
      {"path": "<Keyboard>/w", "interactions": "Press", "action": "Up"},
      {"path": "<Mouse>/leftButton", "interactions": "", "action": "ShootPress"},
      {"path": "<Keyboard>/s", "interactions": "Press", "action": "Down"}
    ]
  }],
  "controlSchemes": []
})";
}

TouchControls::TouchControls() : asset_(engine::InputActionAsset::FromJson(Description())) {
    game_ = asset_->FindActionMap("Game");
    if (!game_) throw std::logic_error("TouchControls: the description has no map \"Game\"");
    shootPress_ = game_->FindAction("ShootPress");
    shoot_ = game_->FindAction("Shoot");
    up_ = game_->FindAction("Up");
    down_ = game_->FindAction("Down");
}

void TouchControls::Enable() {
    if (asset_) asset_->Enable();
}

void TouchControls::Disable() {
    if (asset_) asset_->Disable();
}

void TouchControls::EnableGame() {
    if (game_) game_->Enable();
}

void TouchControls::DisableGame() {
    if (game_) game_->Disable();
}

void TouchControls::SetCallbacks(IGameActions* listener) {
    // The previous listener's handlers go first, so a replacement never leaves both connected; a
    // null listener stops after this.
    callbacks_.Clear();
    if (!listener || !asset_) return;
    using Handler = void (IGameActions::*)(const engine::InputActionContext&);
    const std::pair<engine::InputAction*, Handler> wiring[] = {{shootPress_, &IGameActions::OnShootPress},
                                                               {shoot_, &IGameActions::OnShoot},
                                                               {up_, &IGameActions::OnUp},
                                                               {down_, &IGameActions::OnDown}};
    // Each closure keeps the raw listener pointer, so the listener must stay alive until
    // SetCallbacks replaces it or Dispose runs. The action pointers are dereferenced here and must
    // not be null.
    for (const auto& [action, handler] : wiring)
        callbacks_.Attach(
            *action, [listener, h = handler](const engine::InputActionContext& c) { (listener->*h)(c); });
}

std::vector<engine::InputAction*> TouchControls::Actions() const {
    return asset_ ? asset_->AllActions() : std::vector<engine::InputAction*>{};
}

void TouchControls::Dispose() {
    // Callbacks are detached while the actions still exist, and the asset goes last. After an
    // explicit Dispose the destructor runs this again and finds nothing left to release.
    SetCallbacks(nullptr);
    game_ = nullptr;
    shootPress_ = shoot_ = up_ = down_ = nullptr;
    asset_.reset();
}

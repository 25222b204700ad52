/*
 * Builds an input asset from an embedded JSON description and passes its actions' phases to a
 * listener. The constructor looks up the map and its actions once and keeps plain pointers into
 * the asset, which owns them. SetCallbacks attaches a listener through those pointers, and Dispose
 * detaches it before the asset goes.
 */
#include "tutorials/cinematics/CinematicsTouchControls.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Cinematics {

// The map and action names must match those the constructor looks up, or it throws. The left
// button drives both Skip and SkipAll, and the Tap and Hold interactions tell the two apart.
const char* const CinematicsTouchControls::kDescription = R"json({
  "name": "CinematicsTouchControls",
  "maps": [{
    "name": "Skip",
    "actions": [
      {"name": "Skip", "type": "Button", "expectedControlType": "Button", "interactions": ""},
      {"name": "SkipAll", "type": "Button", "expectedControlType": "Button", "interactions": ""},
      {"name": "Position", "type": "Value", "expectedControlType": "Vector2", "interactions": ""}
    ],
    "bindings": [
      {"path": "<Mouse>/leftButton", "interactions": "Tap", "action": "Skip"},
      {"path": "<Touchscreen>/primaryTouch/tap", "interactions": "Tap", "action": "Skip"},
      {"path": "<Touchscreen>/press", "interactions": "Hold(duration=1)",
                  "action" : "SkipAll"
},
      {"path": "<Mouse>/leftButton", "interactions": "Hold(duration=1)", "action": "SkipAll"},
      {"path": "<Mouse>/position", "interactions": "", "action": "Position"},
      {"path": "<Touchscreen>/primaryTouch/position", "interactions": "", "action": "Position"}
    ]
}],
  "controlSchemes": []
})json";

namespace {
// Failing here lets the constructor's callers use the action pointers without a null check until
// Dispose.
engine::InputAction* Required(engine::InputActionMap& map, const char* name) {
    engine::InputAction* action = map.FindAction(name);
    if (!action) throw std::runtime_error(fmt::format("CinematicsTouchControls: no action \"{}\"", name));
    return action;
}
}  // namespace

CinematicsTouchControls::CinematicsTouchControls()
    : asset_(engine::InputActionAsset::FromJson(kDescription)) {
    map_ = asset_->FindActionMap("Skip");
    if (!map_) throw std::runtime_error("CinematicsTouchControls: no map \"Skip\"");
    skip_ = Required(*map_, "Skip");
    skipAll_ = Required(*map_, "SkipAll");
    position_ = Required(*map_, "Position");
}

CinematicsTouchControls::~CinematicsTouchControls() {
    Dispose();
}

// Callbacks are cleared while the actions they are attached to still exist, and the pointers are
// dropped before the asset they point into. The destructor calls this again after an explicit
// Dispose, which then finds nothing left to release.
void CinematicsTouchControls::Dispose() {
    callbacks_.Clear();
    map_ = nullptr;
    skip_ = skipAll_ = position_ = nullptr;
    asset_.reset();
}

// Compares by identity, so an action of the same name from another instance is not contained. Once
// disposed, the answer is false.
bool CinematicsTouchControls::Contains(const engine::InputAction* action) const {
    for (const engine::InputAction* a : Actions()) {
        if (a == action) return true;
    }
    return false;
}

std::vector<engine::InputAction*> CinematicsTouchControls::Actions() const {
    return asset_ ? asset_->AllActions() : std::vector<engine::InputAction*>{};
}

// The state lives in the owner, so this can be called on the temporary that Skip() returns. The
// listener is kept as a plain pointer and must outlive the attachment, which ends with the next
// SetCallbacks or Dispose.
void CinematicsTouchControls::SkipActions::SetCallbacks(ISkipActions* listener) {
    owner_->callbacks_.Clear();
    if (!listener || !owner_->asset_) return;
    using Handler = void (ISkipActions::*)(const engine::InputActionContext&);
    // Each action is paired with the listener method that receives it; a new action needs a row
    // here as well as in the description and the constructor. The lambda copies the handler
    // because this array is gone when the action fires.
    const std::pair<engine::InputAction*, Handler> wiring[] = {
        {owner_->skip_, &ISkipActions::OnSkip},
        {owner_->skipAll_, &ISkipActions::OnSkipAll},
        {owner_->position_, &ISkipActions::OnPosition}};
    for (const auto& [action, handler] : wiring)
        owner_->callbacks_.Attach(
            *action, [listener, h = handler](const engine::InputActionContext& c) { (listener->*h)(c); });
}

}  // namespace Cinematics

#pragma once
#include <memory>

namespace engine {
class SceneObject;
}
namespace Utilities::Preferences {
struct PreferencesVars;
}

namespace content {

// The game's settings: keys in the preferences store, defaults and mixer parameters.
std::shared_ptr<Utilities::Preferences::PreferencesVars> MakePreferencesVars();

// The settings manager (applies the stored settings at start), the menu frame-rate target and the
// screen kept awake, on the "App" root.
void AddPreferences(engine::SceneObject& app);

}  // namespace content

#include "app/settings/PreferencesManager.h"

#include "app/RoutineExtensions.h"
#include "app/SingleInstance.h"
#include "platform/core/Engine.h"

namespace Utilities::Preferences {

PreferencesVars* PreferencesManager::Values() {
    return instance_ ? instance_->values.get() : nullptr;
}

void PreferencesManager::OnCreated() {
    if (!ClaimSingleInstance(instance_, *this)) return;
    engine::Engine::KeepAcrossScenes(Owner().Root() ? *Owner().Root() : Owner());
}

void PreferencesManager::OnFirstTick() {
    engine::Ref<PreferencesManager> self(this);
    RoutineExtensions::ExecuteNextFrame(*this, [self] {
        if (self) self->LoadPreferences();
    });
}

// The resolution and the frame-rate limit are not applied at start: a phone keeps its own resolution,
// and the frame rate follows the menu and match targets of FPSController.
void PreferencesManager::LoadPreferences() {
    if (!values) return;
    PreferencesVars& v = *values;
    for (Preferences* p : std::initializer_list<Preferences*>{&v.language, &v.masterVolume, &v.musicVolume,
                                                              &v.ambienceVolume, &v.sfxVolume, &v.uiVolume,
                                                              &v.quality, &v.controls}) {
        p->ApplyStored();
    }
}

}  // namespace Utilities::Preferences

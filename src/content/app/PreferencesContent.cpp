/*
 * Describes the game's settings and attaches the components that use them. MakePreferencesVars
 * fills in store keys, defaults and mixer parameters, and AddPreferences hands the result to the
 * manager on the app object.
 */
#include "content/app/PreferencesContent.h"

#include "app/display/FPSController.h"
#include "app/display/ScreenDimming.h"
#include "app/settings/PreferencesManager.h"
#include "content/app/AudioContent.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/SceneObject.h"

namespace content {

namespace {
using namespace Utilities::Preferences;

// Fills one volume setting; key names the stored value and parameter the exposed mixer volume it
// drives.
void Volume(VolumeSetting& setting, const char* key, const char* parameter,
            const std::shared_ptr<engine::AudioMixer>& mixer) {
    setting.name = key;
    // 0.1 plays at the mixer's own level (0 dB); the slider reaches +20 dB at the top.
    setting.defaultValue = 0.1f;
    setting.mixerParameter = parameter;
    // Both the path and the loaded asset are set, so the reference names the mixer and already
    // points at it.
    setting.mixer.path = kGameMixer;
    setting.mixer.asset = mixer;
}
}  // namespace

std::shared_ptr<PreferencesVars> MakePreferencesVars() {
    auto vars = std::make_shared<PreferencesVars>();
    // Loaded once and shared by all five volume settings.
    const auto mixer = engine::AssetDatabase::Load<engine::AudioMixer>(kGameMixer);
    // Settings given only a name here keep the default value of their own type.
    vars->language.name = "settings.language";
    vars->controls.name = "settings.controls";
    vars->controls.defaultValue = ControlSettings::kSwipe;
    Volume(vars->masterVolume, "settings.volume.master", "Vol_Master", mixer);
    Volume(vars->musicVolume, "settings.volume.music", "Vol_Music", mixer);
    Volume(vars->sfxVolume, "settings.volume.sfx", "Vol_SFX", mixer);
    Volume(vars->uiVolume, "settings.volume.ui", "Vol_UI", mixer);
    Volume(vars->ambienceVolume, "settings.volume.ambience", "Vol_Ambience", mixer);
    vars->resolution.name = "settings.resolution";
    vars->framerate.name = "settings.framerate";
    vars->quality.name = "settings.quality";
    vars->quality.defaultValue = 2;
    return vars;
}

void AddPreferences(engine::SceneObject& app) {
    // The values are assigned while the object is being built, so they are in place when the
    // manager applies the stored settings at start.
    app.AddComponent<PreferencesManager>()->values = MakePreferencesVars();
    app.AddComponent<FPSController>();
    app.AddComponent<ScreenDimming>();
}

}  // namespace content

#pragma once
#include "app/settings/ControlSettings.h"
#include "app/settings/GraphicsSetting.h"
#include "app/settings/LanguageSettings.h"
#include "app/settings/LimitFramerateSetting.h"
#include "app/settings/ScreenResolutionSetting.h"
#include "app/settings/VolumeSetting.h"

namespace Utilities::Preferences {

// Every setting of the game, with its key, default and mixer parameter (the editor's data, filled in by
// content/settings). Kept for the whole run.
struct PreferencesVars {
    LanguageSettings language;
    ControlSettings controls;
    VolumeSetting masterVolume;
    VolumeSetting uiVolume;
    VolumeSetting sfxVolume;
    VolumeSetting ambienceVolume;
    VolumeSetting musicVolume;
    ScreenResolutionSetting resolution;
    LimitFramerateSetting framerate;
    GraphicsSetting quality;
};

}  // namespace Utilities::Preferences

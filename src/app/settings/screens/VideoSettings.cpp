/*
 * Builds the option lists for quality, frame-rate limit and resolution and ties each dropdown to
 * its integer preference. Each Init clears the old options first, so running it again does not
 * double the list, and then finishes in the shared Bind. The first tick starts the quality
 * dropdown alone, and leaves it unbound when there are no preference values.
 */
#include "app/settings/screens/VideoSettings.h"

#include <fmt/format.h>

#include "app/CustomMath.h"
#include "app/settings/PreferencesManager.h"
#include "platform/core/QualitySettings.h"
#include "platform/ui/widgets/Dropdown.h"
#include "platform/ui/widgets/LocalizedDropdown.h"

namespace Utilities::Preferences::Settings {

namespace {
template <class Setting>
void Bind(DropdownPreferencesSetterInt& dropdown, Setting& setting, engine::Component& screen) {
    dropdown.Init(setting);
    setting.Init();
    setting.ApplyWhenChanged(screen);
}
}  // namespace

void VideoSettings::Quality::Init(GraphicsSetting& setting, engine::Component& screen) {
    preferences = &setting;
    if (engine::LocalizedDropdown* options = dropdown.localization.Get()) {
        options->ClearOptions();
        // The options are text ids, not the names themselves: a level named High is added as
        // settings.video.quality.High, so each level needs a text under that id.
        for (const std::string& level : engine::QualitySettings::Names())
            options->AddOption("settings.video.quality." + level);
    }
    Bind(dropdown, setting, screen);
}

void VideoSettings::LimitFramerate::Init(LimitFramerateSetting& setting, engine::Component& screen) {
    preferences = &setting;
    if (engine::LocalizedDropdown* options = dropdown.localization.Get()) {
        options->ClearOptions();
        for (const char* id :
             {"settings.video.framerate.240", "settings.video.framerate.120", "settings.video.framerate.60",
              "settings.video.framerate.30", "settings.video.framerate.unlimited"}) {
            options->AddOption(id);
        }
    }
    Bind(dropdown, setting, screen);
}

void VideoSettings::ResolutionDropdown::Init(ScreenResolutionSetting& setting, engine::Component& screen) {
    preferences = &setting;
    // These texts are composed here and have no text id, so they go to the plain dropdown instead
    // of the localized one used by the other two settings.
    if (engine::Dropdown* d = dropdown.dropdown.Get()) {
        d->ClearOptions();
        std::vector<std::string> texts;
        for (const engine::Resolution& r : setting.Resolutions()) {
            // A ratio with a zero part is left out of the text. For 1920 by 1080 at 60, a ratio of
            // 16 and 9 gives "1920 x 1080 (16:9) , 60Hz", while a ratio of 0 and 0 gives "1920 x
            // 1080 , 60Hz".
            const auto [rx, ry] = Utilities::Math::CustomMath::GetAspecRatio(r.width, r.height);
            texts.push_back(rx != 0 && ry != 0
                                ? fmt::format("{0} x {1} ({2}) , {3}Hz", r.width, r.height,
                                              fmt::format("{0}:{1}", rx, ry), r.refreshRate)
                                : fmt::format("{0} x {1} , {2}Hz", r.width, r.height, r.refreshRate));
        }
        d->AddOptions(texts);
    }
    Bind(dropdown, setting, screen);
}

void VideoSettings::OnFirstTick() {
    PreferencesVars* values = PreferencesManager::Values();
    if (!values) return;
    quality.Init(values->quality, *this);
}

}  // namespace Utilities::Preferences::Settings

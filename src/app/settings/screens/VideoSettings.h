#pragma once
#include "app/settings/screens/DropdownPreferencesSetterInt.h"
#include "platform/core/Component.h"

namespace Utilities::Preferences {
class GraphicsSetting;
class LimitFramerateSetting;
class ScreenResolutionSetting;
}  // namespace Utilities::Preferences

namespace Utilities::Preferences::Settings {

// The graphics screen: the quality level dropdown (a change stores and applies at once). The resolution
// and frame-rate limit dropdowns can be bound the same way but are not: a phone's screen keeps its own
// resolution, and the frame rate follows the menu and match targets of FPSController.
class VideoSettings : public engine::Component {
public:
    struct ResolutionDropdown {
        ScreenResolutionSetting* preferences = nullptr;
        DropdownPreferencesSetterInt dropdown;
        void Init(ScreenResolutionSetting& setting, engine::Component& screen);
    };
    struct LimitFramerate {
        LimitFramerateSetting* preferences = nullptr;
        DropdownPreferencesSetterInt dropdown;
        void Init(LimitFramerateSetting& setting, engine::Component& screen);
    };
    struct Quality {
        GraphicsSetting* preferences = nullptr;
        DropdownPreferencesSetterInt dropdown;
        void Init(GraphicsSetting& setting, engine::Component& screen);
    };
    ResolutionDropdown resolution;
    LimitFramerate framerate;
    Quality quality;

    void OnFirstTick() override;
};

}  // namespace Utilities::Preferences::Settings

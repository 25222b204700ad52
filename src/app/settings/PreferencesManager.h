#pragma once
#include <memory>

#include "app/settings/PreferencesVars.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Utilities::Preferences {

// Holds the settings for the whole run (kept across scenes) and applies the stored values once, a frame
// after its first tick: language, the five volumes, quality, controls and the frame-rate limit.
class PreferencesManager : public engine::Component {
public:
    std::shared_ptr<PreferencesVars> values;

    static PreferencesManager* Instance() { return instance_.Get(); }
    // The settings of the instance; none without one.
    static PreferencesVars* Values();

    void LoadPreferences();
    void OnCreated() override;
    void OnFirstTick() override;

private:
    static inline engine::Ref<PreferencesManager> instance_;
};

}  // namespace Utilities::Preferences

#pragma once
#include <cstdint>
#include <string>

#include "match/objectives/ObjectiveBaseInfo.h"
#include "platform/localization/Localization.h"

// Win after switching off a number of the player's pressure platforms.
class DisablePlatformObjectiveInfo : public ObjectiveBaseInfo {
public:
    int32_t amount = 2;  // pressure platforms to switch off

    void SetLocalizationTokens() const override {
        engine::Localization::SetToken("PLATFORMS", std::to_string(amount));
    }
    ObjectiveCompleter& CreateCompleter(engine::SceneObject& parent) override;

    template <class V>
    void Fields(V& v) {
        v("amount", amount);
        ObjectiveBaseInfo::Fields(v);
    }
};

/*
 * Carries the required number of misses, shows it through the MISSES token and creates the
 * matching completer.
 */
#pragma once
#include <cstdint>
#include <string>

#include "match/objectives/ObjectiveBaseInfo.h"
#include "platform/localization/Localization.h"

// Win after missing a number of bullets.
class MissBulletsObjectiveInfo : public ObjectiveBaseInfo {
public:
    int32_t amount = 50;  // bullets that miss

    void SetLocalizationTokens() const override {
        engine::Localization::SetToken("MISSES", std::to_string(amount));
    }
    ObjectiveCompleter& CreateCompleter(engine::SceneObject& parent) override;

    // A setting must be named here for a visitor to reach it; amount goes ahead of the base's
    // fields.
    template <class V>
    void Fields(V& v) {
        v("amount", amount);
        ObjectiveBaseInfo::Fields(v);
    }
};

#pragma once
#include <cstdint>
#include <string>

#include "match/objectives/ObjectiveBaseInfo.h"
#include "platform/localization/Localization.h"

// Win with at least a share of the player's bullets landing.
class AccuracyObjectiveInfo : public ObjectiveBaseInfo {
public:
    float percentage = 0.0f;  // a fraction of the shots that land; the editor sets it

    void SetLocalizationTokens() const override {
        engine::Localization::SetToken("ACCURACY", DecimalText(percentage * 100.0f));
    }
    ObjectiveCompleter& CreateCompleter(engine::SceneObject& parent) override;

    template <class V>
    void Fields(V& v) {
        v("percentage", percentage);
        ObjectiveBaseInfo::Fields(v);
    }
};

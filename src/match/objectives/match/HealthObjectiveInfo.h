#pragma once
#include <cstdint>
#include <string>

#include "match/objectives/ObjectiveBaseInfo.h"
#include "platform/localization/Localization.h"

// Win with at least (or at most) a share of the player's health left.
class HealthObjectiveInfo : public ObjectiveBaseInfo {
public:
    enum class Type : int32_t { Greater = 0, Lower = 1 };

    Type type = Type::Greater;      // which side of the share the health must end on
    float healthPercentage = 0.5f;  // a share of the full health

    void SetLocalizationTokens() const override {
        engine::Localization::SetToken("HEALTH", DecimalText(healthPercentage * 100.0f));
    }
    ObjectiveCompleter& CreateCompleter(engine::SceneObject& parent) override;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("healthPercentage", healthPercentage);
        ObjectiveBaseInfo::Fields(v);
    }
};

#pragma once
#include <cstdint>
#include <string>

#include "match/objectives/ObjectiveBaseInfo.h"
#include "platform/localization/Localization.h"

// Win the timed level after defeating a number of minions.
class DestroyXMinionsObjectiveInfo : public ObjectiveBaseInfo {
public:
    int32_t targetCount = 40;  // minions to defeat

    void SetLocalizationTokens() const override {
        engine::Localization::SetToken("TARGET", std::to_string(targetCount));
    }
    ObjectiveCompleter& CreateCompleter(engine::SceneObject& parent) override;

    template <class V>
    void Fields(V& v) {
        v("targetCount", targetCount);
        ObjectiveBaseInfo::Fields(v);
    }
};

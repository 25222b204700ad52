#pragma once
#include <cstdint>
#include <string>

#include "match/objectives/ObjectiveBaseInfo.h"
#include "platform/localization/Localization.h"

// Win within a number of seconds.
class TimeObjectiveInfo : public ObjectiveBaseInfo {
public:
    float secondsToComplete = 20.0f;  // the longest a win may take

    void SetLocalizationTokens() const override {
        engine::Localization::SetToken("SECONDS", DecimalText(secondsToComplete));
    }
    ObjectiveCompleter& CreateCompleter(engine::SceneObject& parent) override;

    template <class V>
    void Fields(V& v) {
        v("secondsToComplete", secondsToComplete);
        ObjectiveBaseInfo::Fields(v);
    }
};

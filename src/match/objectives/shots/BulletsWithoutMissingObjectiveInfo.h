#pragma once
#include <cstdint>
#include <string>

#include "match/objectives/ObjectiveBaseInfo.h"
#include "platform/localization/Localization.h"

// Win after landing a number of bullets in a row.
class BulletsWithoutMissingObjectiveInfo : public ObjectiveBaseInfo {
public:
    int32_t amount = 5;  // hits in a row

    void SetLocalizationTokens() const override {
        engine::Localization::SetToken("BULLETS", std::to_string(amount));
    }
    ObjectiveCompleter& CreateCompleter(engine::SceneObject& parent) override;

    template <class V>
    void Fields(V& v) {
        v("amount", amount);
        ObjectiveBaseInfo::Fields(v);
    }
};

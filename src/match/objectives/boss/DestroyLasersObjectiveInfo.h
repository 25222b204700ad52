#pragma once
#include <cstdint>
#include <string>

#include "match/objectives/ObjectiveBaseInfo.h"
#include "platform/localization/Localization.h"

// Win after shooting down a number of laser machines.
class DestroyLasersObjectiveInfo : public ObjectiveBaseInfo {
public:
    int32_t amount = 8;  // laser machines to shoot down

    void SetLocalizationTokens() const override {
        engine::Localization::SetToken("LASERS", std::to_string(amount));
    }
    ObjectiveCompleter& CreateCompleter(engine::SceneObject& parent) override;

    template <class V>
    void Fields(V& v) {
        v("amount", amount);
        ObjectiveBaseInfo::Fields(v);
    }
};

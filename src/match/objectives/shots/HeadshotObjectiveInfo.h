/*
 * Carries the required number of headshots and hands it to the objective text as the HEADSHOTS
 * token.
 */
#pragma once
#include <cstdint>
#include <string>

#include "match/objectives/ObjectiveBaseInfo.h"
#include "platform/localization/Localization.h"

// Win with a number of headshots.
class HeadshotObjectiveInfo : public ObjectiveBaseInfo {
public:
    int32_t amount = 10;  // headshots

    void SetLocalizationTokens() const override {
        engine::Localization::SetToken("HEADSHOTS", std::to_string(amount));
    }
    ObjectiveCompleter& CreateCompleter(engine::SceneObject& parent) override;

    // The visitor sees amount first and the base's fields after it.
    template <class V>
    void Fields(V& v) {
        v("amount", amount);
        ObjectiveBaseInfo::Fields(v);
    }
};

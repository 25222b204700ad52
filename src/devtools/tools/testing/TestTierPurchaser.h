#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class SkillTierAsset;
class SkillTierPurchaseButtonUI;

// Binds one tier's purchase button at the first tick.
class TestTierPurchaser : public engine::Component {
public:
    engine::Ref<SkillTierPurchaseButtonUI> ui;
    std::shared_ptr<const SkillTierAsset> asset;
    void OnFirstTick() override;
};

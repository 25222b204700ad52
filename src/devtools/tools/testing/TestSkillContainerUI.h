#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "progression/skills/SkillsManager.h"

class SkillContainerUI;

// Shows one skill's card at the first tick.
class TestSkillContainerUI : public engine::Component {
public:
    engine::Ref<SkillContainerUI> ui;
    SkillsManager::SkillPtr container;
    void OnFirstTick() override;
};

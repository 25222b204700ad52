#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "ui/UIAnimator.h"

// A test scene's menu: its restart button loads the active scene again; Pause toggles the panel.
class TestingMenuUI : public engine::Component {
public:
    engine::Ref<UIAnimator> anim;
    engine::Ref<engine::Button> restartButton;

    void Pause();
    void OnFirstTick() override;
};

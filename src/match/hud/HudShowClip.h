#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class UIAnimator;

// Makes a show of its animator a whole clip, as a "Show" trigger of the HUD's banners plays: once shown,
// it stays for `hold` seconds of game time and hides again. A new show starts the hold over.
class HudShowClip : public engine::Component {
public:
    engine::Ref<UIAnimator> anim;
    float hold = 1.0f;

    void OnCreated() override;

private:
    engine::Routine Hold();
    engine::RoutineHandle hold_;
};

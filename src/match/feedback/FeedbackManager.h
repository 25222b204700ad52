#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class FeedbackUIPool;
class GameInputManager;

// The touch markers of the match input (up, down, shoot) and the haptic pulses of the player's
// match: a selection tap per hop, a light impact per shot, the failure pulse with a revive prompt (or
// the death of a character that cannot be revived) and the success pulse on a win.
class FeedbackManager : public engine::Component {
public:
    engine::Ref<FeedbackUIPool> up, down, shoot;

    void OnCreated() override;
    void OnFirstTick() override { ListenToInput(); }
    void OnRemoved() override;

private:
    void ListenToInput();
    void HookPlayer();
    engine::Ref<GameInputManager> input_;
    engine::Subscription onUp_, onDown_, onShoot_;
};

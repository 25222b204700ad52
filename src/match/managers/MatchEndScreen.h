#pragma once
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

// The least result screen, until the result screens arrive: once the match completes or is cancelled
// it waits `returnDelay` seconds of game time, ends the match (its whole tree goes) and hands back to
// the main menu.
class MatchEndScreen : public engine::Component {
public:
    float returnDelay = 2.5f;
    void OnCreated() override;

private:
    engine::Routine ReturnToMenu();
    bool ending_ = false;
};

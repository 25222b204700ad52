#pragma once
#include <cstdint>

#include "match/hud/HUDManagerBasic.h"

namespace engine {
class Label;
}

// The HUD of a fight against the clock: the kill counter ("3/30") and the seconds left, counting down
// from the target time once the manager starts the clock.
class HUDManagerXMinionsOnTime : public HUDManagerBasic {
public:
    engine::Ref<engine::Label> timerTxt, currentTxt;
    float targetTime = 0.0f;
    bool timerRunning = false;
    float startTime = 0.0f;
    int32_t countTarget = 0;

    void Setup() override;
    void Tick() override;
};

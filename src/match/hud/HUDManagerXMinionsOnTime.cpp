/*
 * Shows the state of a timed fight in two texts: the counter is rewritten when the manager reports
 * a count, the timer in Tick from the times the start event hands over. Setup fills both from the
 * manager's targets, so they are readable before either event arrives.
 */
#include "match/hud/HUDManagerXMinionsOnTime.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "match/managers/GameManagerXMinionsOnTime.h"
#include "platform/core/Time.h"
#include "platform/ui/Label.h"

namespace {
// Whole seconds to the nearest, at least two digits ("07").
std::string Seconds(float seconds) {
    // Halves round away from zero: 6.5 gives "07", 0.4 gives "00", and 125 keeps its three digits.
    return fmt::format("{:02}", static_cast<long>(std::lround(seconds)));
}
}  // namespace

void HUDManagerXMinionsOnTime::Setup() {
    HUDManagerBasic::Setup();
    GameManagerXMinionsOnTime* manager = GameManagerXMinionsOnTime::Instance();
    if (!manager) return;  // this HUD is only used in such matches
    engine::Ref<HUDManagerXMinionsOnTime> self(this);
    manager->OnEnemySet.Subscribe(*this, [self](PlayerController& enemy) {
        if (self) self->SetEnemy(enemy);
    });
    manager->OnCountChange.Subscribe(*this, [self](int32_t count) {
        if (self && self->currentTxt) self->currentTxt->text = fmt::format("{}/{}", count, self->countTarget);
    });
    manager->OnStartTime.Subscribe(*this, [self](float start, float target) {
        if (!self) return;
        self->startTime = start;
        self->targetTime = target;
        self->timerRunning = true;
    });
    countTarget = manager->targetCount;
    if (currentTxt) currentTxt->text = fmt::format("0/{}", countTarget);
    if (timerTxt) timerTxt->text = Seconds(manager->targetTime);
}

void HUDManagerXMinionsOnTime::Tick() {
    if (!timerRunning || !timerTxt) return;
    // Worked out from the start time instead of summed per frame, so no error builds up. Start 10
    // and target 30 leave 15 at time 25 and 0 at time 45. The target must not be negative, as
    // std::clamp needs its bounds in order.
    const float left = std::clamp(targetTime - (engine::Time::ScaledTime() - startTime), 0.0f, targetTime);
    timerTxt->text = Seconds(left);
}

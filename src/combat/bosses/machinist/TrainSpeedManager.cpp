/*
 * Eases the train's speed multiplier toward its target and passes it to the background every
 * frame.
 */
#include "combat/bosses/machinist/TrainSpeedManager.h"

#include <algorithm>

#include "app/CustomMath.h"
#include "combat/bosses/machinist/TrainParallax.h"
#include "platform/core/Time.h"

void TrainSpeedManager::UpdateSpeed() {
    if (TrainParallax* parallax = trainParallax.Get()) parallax->speedMultiplier = currentMultiplier;
}

void TrainSpeedManager::Tick() {
    if (currentMultiplier != targetMultiplier) {
        // At lerpSpeed 5 and a 0.02 s frame t is 0.1, so going from 1 to 10 first gives 1.9.
        const float t = std::clamp(lerpSpeed * engine::Time::DeltaTime(), 0.0f, 1.0f);
        currentMultiplier += (targetMultiplier - currentMultiplier) * t;
        if (Utilities::Math::CustomMath::Approximately(currentMultiplier, targetMultiplier, 0.05f))
            currentMultiplier = targetMultiplier;
    }
    UpdateSpeed();
}

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class TrainParallax;

// The train level's speed: the background's scroll multiplier eases toward its target and snaps to it
// once within 0.05. The last one created is the Instance.
class TrainSpeedManager : public engine::Component {
public:
    float targetMultiplier = 1.0f;
    float currentMultiplier = 1.0f;
    float lerpSpeed = 5.0f;
    engine::Ref<TrainParallax> trainParallax;

    static TrainSpeedManager* Instance() { return instance_.Get(); }
    void SetTargetMultiplier(float multiplier) { targetMultiplier = multiplier; }
    // Hands the current multiplier to the background.
    void UpdateSpeed();

    void OnCreated() override { instance_ = this; }
    void Tick() override;

private:
    static inline engine::Ref<TrainSpeedManager> instance_;
};

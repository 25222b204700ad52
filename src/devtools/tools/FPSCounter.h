#pragma once
#include <cstdint>

#include "devtools/tools/Stats.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

namespace Utilities::Stats {

// The frame rate as "60 FPS", coloured by its thresholds, with the running average.
class FPSCounter : public Stats {
public:
    engine::Ref<engine::Label> label;
    float Count = 0.0f;
    double Average = 0.0;
    double Total = 0.0;
    int64_t RecordedTicks = 0;

    void UpdateStat() override;
    void SetState(const StatState& state) override;
    // The label's text for a rate: rounded half to even, then " FPS".
    static std::string Text(float framesPerSecond);
};

}  // namespace Utilities::Stats

#include "devtools/tools/FPSCounter.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/Time.h"

namespace Utilities::Stats {

std::string FPSCounter::Text(float framesPerSecond) {
    // nearbyint rounds half to even in the default rounding mode.
    return fmt::format("{} FPS", static_cast<long long>(std::nearbyint(framesPerSecond)));
}

void FPSCounter::UpdateStat() {
    const float delta = engine::Time::DeltaTime();
    // A frame with no scaled time (a paused game) has no rate to show.
    Count = delta > 0.0f ? 1.0f / delta : 0.0f;
    if (engine::Label* shown = label.Get()) shown->text = Text(Count);
    Total += Count;
    RecordedTicks += 1;
    Average = Total / static_cast<double>(RecordedTicks);
    Value = Count;
}

void FPSCounter::SetState(const StatState& state) {
    if (engine::Label* shown = label.Get()) shown->color = state.color;
}

}  // namespace Utilities::Stats

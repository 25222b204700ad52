#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Utilities::Stats {

// A threshold of a statistic and the colour it shows above it.
struct StatState {
    float minValue = 0.0f;
    engine::Color color = engine::Color::White();
};

// A statistic measured every UpdateRate seconds of scaled time while the component is active: the
// last state whose threshold the value exceeds is shown.
class Stats : public engine::Component {
public:
    float Value = 0.0f;
    std::vector<StatState> state;  // ascending minValue

    virtual float UpdateRate() const { return 0.5f; }
    virtual void SetState(const StatState&) {}
    virtual void UpdateStat() = 0;
    // From the last state to the first, the first one whose minValue is below Value.
    void UpdateState();

    void OnFirstTick() override;
    void OnActivated() override;

private:
    engine::Routine Measure();
    bool started_ = false;
};

}  // namespace Utilities::Stats

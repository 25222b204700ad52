#include "devtools/tools/Stats.h"

namespace Utilities::Stats {

void Stats::UpdateState() {
    for (auto it = state.rbegin(); it != state.rend(); ++it) {
        if (it->minValue < Value) {
            SetState(*it);
            return;
        }
    }
}

void Stats::OnFirstTick() {
    started_ = true;
    StartRoutine(Measure());
}

// Deactivating ends the routine; activating again (after the first tick) starts it afresh.
void Stats::OnActivated() {
    if (started_) StartRoutine(Measure());
}

engine::Routine Stats::Measure() {
    for (;;) {
        UpdateStat();
        UpdateState();
        co_await engine::WaitForSeconds(UpdateRate());
    }
}

}  // namespace Utilities::Stats

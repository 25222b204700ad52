#pragma once
#include <memory>

#include "platform/core/Event.h"
#include "tutorials/steps/TutorialUIBase.h"

namespace Stats {
class PlayerStats;
}

namespace Utilities::Tutorial {

// Completed by the first level bought (or otherwise changed) of either older stat, health or damage.
class BuyStatTutorial : public TutorialUIBase {
public:
    bool hasEvents = false;  // listening to the two stats

protected:
    void Listen() override;
    void StopListening() override;

private:
    std::shared_ptr<Stats::PlayerStats> stats_;
    engine::Subscription health_, damage_;
};

}  // namespace Utilities::Tutorial

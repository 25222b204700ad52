#pragma once
#include "platform/core/Event.h"
#include "tutorials/cinematics/CinematicsTutorial.h"

namespace Utilities::Tutorial {

// The fame tutorial, started by the fame reward screen: it completes when its cut scene stops.
class FamePointsTutorial : public CinematicsTutorial {
public:
    void StartTutorial() override;

protected:
    void SubscribeToEvents() override {}
    void UnsubscribeFromEvents() override {}

private:
    engine::Subscription finished_;
};

}  // namespace Utilities::Tutorial

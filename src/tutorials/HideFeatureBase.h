#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Utilities::Tutorial {

// A feature gate: keeps a piece of the interface hidden until its feature is unlocked. A gate whose
// record cannot be read stays hidden until the feature is unlocked.
class HideFeatureBase : public engine::Component {
public:
    std::string featureId;

    void OnFirstTick() override;
    void OnRemoved() override;

    virtual void Hide() = 0;
    virtual void Show() = 0;

private:
    engine::Subscription unlocked_;
};

}  // namespace Utilities::Tutorial

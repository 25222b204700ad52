#include "tutorials/HideFeatureBase.h"

#include "platform/core/Ref.h"
#include "tutorials/FeaturesManager.h"

namespace Utilities::Tutorial {

void HideFeatureBase::OnFirstTick() {
    Hide();
    FeaturesSaver& saver = FeaturesManager::Instance().Saver();
    // The answer may come after the gate is gone.
    engine::Ref<HideFeatureBase> self(this);
    saver.IsFeatureUnlocked(featureId,
                            [self](bool unlocked) {
                                if (unlocked && self) self->Show();
                            },
                            {});
    unlocked_ = saver.OnFeatureUnlocked.Subscribe([this](const std::string& id) {
        if (id == featureId) Show();
    });
}

void HideFeatureBase::OnRemoved() {
    // A gate removed after the manager was dropped has nothing to leave.
    if (FeaturesManager::Exists())
        FeaturesManager::Instance().Saver().OnFeatureUnlocked.Unsubscribe(unlocked_);
}

}  // namespace Utilities::Tutorial

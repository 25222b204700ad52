#pragma once
#include "tutorials/TutorialManagerBase.h"

namespace Utilities::Tutorial {

// Runs its list from the first step; a first step completed earlier (or an empty list) leaves nothing
// to run, and the runner removes its object as it is created.
class DefaultTutorialManager : public TutorialManagerBase {
public:
    engine::Ref<TutorialBase> initialTutorial;

    void OnCreated() override;
    void StartTutorialsSequence(std::function<void(bool)> hasTutorials,
                                std::function<void(bool)> onFinalize) override;
};

}  // namespace Utilities::Tutorial

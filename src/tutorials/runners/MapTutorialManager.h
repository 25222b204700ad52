#pragma once
#include "tutorials/TutorialManagerBase.h"

namespace Utilities::Tutorial {

// The map's menu sequence: the map button, then changing the level, then changing the world. Starts at
// the map button's step unless that was completed; with nothing to run it removes its object as it is
// created.
class MapTutorialManager : public TutorialManagerBase {
public:
    engine::Ref<TutorialBase> mapButtonTutorial;
    engine::Ref<TutorialBase> changeLevelTutorial;
    engine::Ref<TutorialBase> changeWorldsTutorial;
    engine::Ref<TutorialBase> initialTutorial;

    void OnCreated() override;
    void StartTutorialsSequence(std::function<void(bool)> hasTutorials,
                                std::function<void(bool)> onFinalize) override;
};

}  // namespace Utilities::Tutorial

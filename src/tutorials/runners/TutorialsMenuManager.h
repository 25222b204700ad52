#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace Utilities::Tutorial {

class TutorialManagerBase;

// Starts the menus' sequences as the survival progression moves on: the character sequence when the
// player reaches the second level (counted across every world), the map sequence at the fourth.
class TutorialsMenuManager : public engine::Component {
public:
    engine::Ref<TutorialManagerBase> mapTutorial;
    engine::Ref<TutorialManagerBase> characterTutorial;

    void OnCreated() override;
};

}  // namespace Utilities::Tutorial

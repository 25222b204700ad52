#pragma once
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "tutorials/steps/TutorialUIBase.h"

class MenuNavigation;
namespace engine {
class Button;
}

namespace Utilities::Tutorial {

// Completed when the menu of mapMenuId opens, through the step's own button or any other way.
class OpenMenuTutorial : public TutorialUIBase {
public:
    engine::Ref<engine::Button> btn;
    std::string mapMenuId = "map";
    bool hasEvents = false;  // listening to the navigator

    // Binds the button to the menu; it does not ask the store, so IsReady stays unset.
    void OnCreated() override;

protected:
    void Listen() override;
    void StopListening() override;

private:
    engine::Ref<MenuNavigation> navigation_;
    engine::Subscription changed_;
};

}  // namespace Utilities::Tutorial

#pragma once
#include <functional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "tutorials/cinematics/CinematicsTutorial.h"

class MainMenu;

namespace Utilities::Tutorial {

// A main-menu tutorial: it tries to start when it is set up and every time the menu comes back after a
// match, once each of its required tutorials is completed and its own condition holds. Completed, it
// removes its object five seconds later.
class MainMenuTutorial : public CinematicsTutorial {
public:
    engine::Ref<MainMenu> mainMenu;
    std::vector<engine::Ref<CinematicsTutorial>> requiredTutorials;  // empty entries do not block

    void TryToStart() { HandleReturnToMenu(); }
    // Starts unless completed, once the required tutorials are; a subclass tests its own condition
    // first and then calls this.
    virtual void HandleReturnToMenu();
    // True when every required tutorial given is completed.
    void CheckTutorials(const std::function<void(bool)>& callback) const;

protected:
    void Setup() override;
    // The cut scene reads on (a tap on an overlay button does the same after its own action).
    void SkipDialogue();
    // A click on `button` (when there is one) calls `handler` of `tutorial` while it exists.
    template <class T>
    static void Bind(const engine::Ref<engine::Button>& button, T& tutorial, void (T::*handler)()) {
        if (!button) return;
        button->onClick.AddListener([self = engine::Ref<T>(&tutorial), handler] {
            if (self) (self.Get()->*handler)();
        });
    }
    void SubscribeToEvents() override;
    void UnsubscribeFromEvents() override;

private:
    engine::Subscription returned_;
};

}  // namespace Utilities::Tutorial

/*
 * Tears down the running match and then hands control back to the main menu.
 */
#include "match/results/MatchExit.h"

#include "match/loading/OnGameReadyEvents.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "ui/menus/MainMenu.h"

namespace MatchExit {

void ReturnToMenu(engine::Component& screen) {
    if (OnGameReadyEvents* events = OnGameReadyEvents::Instance()) {
        events->Clear();
    } else {
        // The topmost parent is destroyed, not just the screen, so the rest of its tree goes too.
        engine::SceneObject* root = &screen.Owner();
        while (root->Parent())
            root = root->Parent();
        engine::Engine::Destroy(*root);
    }
    if (MainMenu* menu = MainMenu::Instance()) menu->StopPlaying();
}

}  // namespace MatchExit

/*
 * Decides when a menu tutorial starts. Setup, the menu's return event and TryToStart all meet in
 * HandleReturnToMenu, which is virtual, so a condition added by a subclass guards the very first
 * start too. It turns away a completed or playing tutorial and leaves the rest to the answer of
 * CheckTutorials.
 */
#include "tutorials/menu/MainMenuTutorial.h"

#include "app/RoutineExtensions.h"
#include "platform/core/Engine.h"
#include "tutorials/cinematics/CinematicsTutorialMode.h"
#include "ui/menus/MainMenu.h"

namespace Utilities::Tutorial {

void MainMenuTutorial::Setup() {
    CinematicsTutorial::Setup();
    HandleReturnToMenu();
}

void MainMenuTutorial::SubscribeToEvents() {
    OnComplete.Subscribe(*this, [this] {
        RoutineExtensions::Wait5Seconds(*this, [this] { engine::Engine::Destroy(Owner()); });
    });
    MainMenu* menu = mainMenu ? mainMenu.Get() : MainMenu::Instance();
    if (menu) returned_ = menu->OnReturnToMenu.Subscribe(*this, [this] { HandleReturnToMenu(); });
}

void MainMenuTutorial::UnsubscribeFromEvents() {
    MainMenu* menu = mainMenu ? mainMenu.Get() : MainMenu::Instance();
    if (menu) menu->OnReturnToMenu.Unsubscribe(returned_);
}

// A tutorial whose cut scene is still playing (the menu came back in the middle of it) goes on as it is.
void MainMenuTutorial::HandleReturnToMenu() {
    if (IsCompleted() || (cinematics && cinematics->IsPlaying())) return;
    engine::Ref<MainMenuTutorial> self(this);
    CheckTutorials([self](bool ready) {
        if (self && ready) self->StartTutorial();
    });
}

void MainMenuTutorial::SkipDialogue() {
    if (cinematics) cinematics->SkipDialogue();
}

// Calls the callback exactly once and before returning: with false at the first requirement not
// completed, otherwise with true. An empty list therefore passes.
void MainMenuTutorial::CheckTutorials(const std::function<void(bool)>& callback) const {
    for (const engine::Ref<CinematicsTutorial>& required : requiredTutorials) {
        if (required && !required->IsCompleted()) return callback(false);
    }
    callback(true);
}

}  // namespace Utilities::Tutorial

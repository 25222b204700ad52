/*
 * Turns the end of a match, whether completed or cancelled, into one timed return to the main
 * menu.
 */
#include "match/managers/MatchEndScreen.h"

#include "match/loading/OnGameReadyEvents.h"
#include "match/managers/GameManagerBase.h"
#include "platform/core/Engine.h"
#include "ui/menus/MainMenu.h"

void MatchEndScreen::OnCreated() {
    GameManagerBase* manager = GameManagerBase::InstanceBase();
    if (!manager) return;
    auto end = [this] {
        // Completion and cancellation can both be reported, so the flag lets just the first start
        // the routine and its teardown.
        if (ending_) return;
        ending_ = true;
        StartRoutine(ReturnToMenu());
    };
    manager->OnComplete.Subscribe(*this, [end](bool) { end(); });
    manager->OnCancelGame.Subscribe(*this, end);
}

engine::Routine MatchEndScreen::ReturnToMenu() {
    co_await engine::WaitForSeconds(returnDelay);
    // Clearing removes this screen too: nothing of it is used afterwards.
    if (OnGameReadyEvents* events = OnGameReadyEvents::Instance()) {
        events->Clear();
    } else {
        engine::SceneObject* root = &Owner();
        // Without the events object, climbing to the topmost ancestor makes the destroy take the
        // whole tree, not just this screen.
        while (root->Parent())
            root = root->Parent();
        engine::Engine::Destroy(*root);
    }
    if (MainMenu* menu = MainMenu::Instance()) menu->StopPlaying();
}

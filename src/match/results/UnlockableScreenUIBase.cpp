/*
 * Shows a screen without a callback, and runs stored callbacks at most once.
 */
#include "match/results/UnlockableScreenUIBase.h"

void UnlockableScreenUIBase::Show(std::shared_ptr<const Args>) {
    UI_AnimateShow(nullptr);
}

void UnlockableScreenUIBase::Fire(Callback& callback) {
    Callback run = std::move(callback);
    // A moved-from std::function is left in an unspecified state, so the slot is emptied
    // explicitly.
    callback = nullptr;
    if (run) run();
}

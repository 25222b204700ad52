/*
 * Runs onSubmit on a click or a finished hold, entering the busy state before the call and leaving
 * it when a callback comes back. Success and failure share one callback, so they end the same way
 * here.
 */
#include "ui/buttons/SelectableUILoader.h"

#include "platform/ui/Button.h"
#include "ui/UIAnimator.h"
#include "ui/buttons/HoldButtonUI.h"

void SelectableUILoader::OnCreated() {
    engine::Ref<SelectableUILoader> self(this);
    auto execute = [self] {
        if (self) self->Execute();
    };
    if (auto* button = dynamic_cast<engine::Button*>(selectable.Get())) {
        button->onClick.AddListener(execute);
    } else if (auto* hold = dynamic_cast<HoldButtonUI*>(selectable.Get())) {
        hold->onHoldFinish.AddListener(execute);
    }
}

void SelectableUILoader::Execute() {
    if (isLoading_ || !onSubmit) return;
    // Set before onSubmit, which may call back at once; setting it afterwards would leave the
    // loader busy for good.
    isLoading_ = true;
    if (selectable) selectable->SetInteractable(false);
    if (loadingAnim) loadingAnim->Show();
    engine::Ref<SelectableUILoader> self(this);
    // Holds a Ref because the answer may come after the component is gone.
    auto end = [self] {
        if (self) self->EndBusy();
    };
    onSubmit(end, end);
}

void SelectableUILoader::EndBusy() {
    if (loadingAnim) loadingAnim->Hide();
    isLoading_ = false;
    if (selectable) selectable->SetInteractable(true);
}

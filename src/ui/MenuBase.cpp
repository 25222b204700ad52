/*
 * Ties a menu's visible state to its animator, its events and the input focus. Show and Hide pass
 * the request to the animator and raise their event straight away, without waiting for the
 * movement. The default element is selected later, from the animator's finish event. Without an
 * animator IsShowing stays false, so Tick does not run UpdateActions.
 */
#include "ui/MenuBase.h"

#include <stdexcept>

#include "platform/ui/EventSystem.h"
#include "ui/InputHelper.h"
#include "ui/MenuNavigation.h"

void MenuBase::OnCreated() {
    if (!animator) return;
    animator->OnAnimationFinish.Subscribe(*this, [this](bool shown) {
        // The finish event also arrives after a hide, which must not select anything.
        if (!shown || !defaultUIElement) return;
        if (engine::EventSystem* es = engine::EventSystem::Current())
            es->SetSelectedObject(&defaultUIElement->Owner());
    });
}

void MenuBase::Tick() {
    if (IsShowing() && InputHelper::HasFocus(this)) UpdateActions();
}

void MenuBase::ManagePrevious() {
    if (MenuNavigation* navigation = MenuNavigation::Instance()) navigation->ShowPrevious();
}

void MenuBase::Show() {
    // Read before the animator is told to show, since that call may change the answer the onShow
    // test needs.
    const bool wasShowing = IsShowing();
    if (animator) animator->Show();
    if (!(wasShowing && dontTriggerEventsOnSameState)) onShow.Invoke();
    // Comes after onShow, so this menu's selection replaces a focus chosen by a listener.
    InputHelper::Select(this);
}

void MenuBase::Hide() {
    if (animator) animator->Hide();
    onHide.Invoke();
}

void MenuBase::Toggle() {
    if (IsShowing()) {
        Hide();
    } else {
        Show();
    }
}

void MenuBase::OnSelect() {
    throw std::logic_error("MenuBase::OnSelect is not implemented");
}

void MenuBase::OnDeselect() {
    throw std::logic_error("MenuBase::OnDeselect is not implemented");
}

std::string MenuBase::FocusGroup() const {
    return InputHelper::MenuFocus();
}

#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "ui/IFocus.h"
#include "ui/UIAnimator.h"

// A menu screen: shown and hidden through its animator, raising onShow and onHide, and taking the input
// focus while shown. Its UpdateActions runs every tick while it is shown and has the focus.
class MenuBase : public engine::Component, public IFocus {
public:
    engine::Ref<engine::Selectable> defaultUIElement;  // selected once a show has finished
    engine::Ref<UIAnimator> animator;
    std::string menuName;  // its key in the navigator's menu table (the same as menuId)
    std::string menuId;    // its id in the navigation graph
    engine::BoundEvent<> onShow;
    engine::BoundEvent<> onHide;
    bool dontTriggerEventsOnSameState = false;  // Show of a shown menu raises no onShow

    // A subclass that wants this creation behaviour calls it first in its own.
    void OnCreated() override;
    void Tick() override;
    virtual void UpdateActions() {}
    virtual void ManagePrevious();
    virtual void Show();
    // Raises onHide on every call, also when already hidden.
    virtual void Hide();
    virtual void Toggle();
    // Not implemented for menus: they throw.
    void OnSelect() override;
    void OnDeselect() override;
    std::string FocusGroup() const override;

    bool IsShowing() const { return animator && animator->Showing(); }
    // Builder set-up: the animator on the same object.
    void OnEditorReset() { animator = Owner().GetComponent<UIAnimator>(); }
};

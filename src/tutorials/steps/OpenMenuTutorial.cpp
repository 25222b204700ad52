/*
 * Connects a button and the step's completion through the menu navigator. A press only asks for
 * the menu; completion comes from the navigator's change event, which is followed between Listen
 * and StopListening.
 */
#include "tutorials/steps/OpenMenuTutorial.h"

#include "platform/ui/Button.h"
#include "ui/MenuBase.h"
#include "ui/MenuNavigation.h"

namespace Utilities::Tutorial {

void OpenMenuTutorial::OnCreated() {
    if (!btn) return;
    engine::Ref<OpenMenuTutorial> self(this);
    btn->onClick.AddListener([self] {
        if (!self) return;
        // Navigator and id are read at the press, so a mapMenuId changed after creation still
        // takes effect.
        if (MenuNavigation* navigation = MenuNavigation::Instance()) navigation->ShowMenu(self->mapMenuId);
    });
}

void OpenMenuTutorial::Listen() {
    StopListening();
    navigation_ = MenuNavigation::Instance();
    if (!navigation_) return;
    hasEvents = true;
    changed_ = navigation_->OnChangeMenu.Subscribe(*this, [this](MenuBase*, MenuBase* current) {
        if (current && current->menuId == mapMenuId) CompleteFromEvent();
    });
}

void OpenMenuTutorial::StopListening() {
    if (!hasEvents) return;
    if (navigation_) navigation_->OnChangeMenu.Unsubscribe(changed_);
    navigation_ = nullptr;
    changed_ = {};
    hasEvents = false;
}

}  // namespace Utilities::Tutorial

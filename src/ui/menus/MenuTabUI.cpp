#include "ui/menus/MenuTabUI.h"

#include "platform/ui/Button.h"
#include "ui/MenuBase.h"
#include "ui/MenuNavigation.h"
#include "ui/UIAnimator.h"

void MenuTabUI::OnFirstTick() {
    MenuNavigation* navigation = MenuNavigation::Instance();
    if (!navigation) return;
    engine::Ref<MenuTabUI> self(this);
    if (m_button)
        m_button->onClick.AddListener([self] {
            if (self && MenuNavigation::Instance()) MenuNavigation::Instance()->ShowMenu(self->menuId);
        });
    if (navigation->currentMenu && navigation->currentMenu->menuId == menuId && m_selectedAnim)
        m_selectedAnim->Show();
    changes_ = navigation->OnChangeMenu.Subscribe(*this, [self](MenuBase* previous, MenuBase* current) {
        if (!self || !self->m_selectedAnim) return;
        if (previous && previous->menuId == self->menuId) self->m_selectedAnim->Hide();
        if (current && current->menuId == self->menuId) self->m_selectedAnim->Show();
    });
}

void MenuTabUI::OnRemoved() {
    if (MenuNavigation* navigation = MenuNavigation::Instance())
        navigation->OnChangeMenu.Unsubscribe(changes_);
}

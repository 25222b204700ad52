/*
 * Links a tab button to the navigator: clicks ask it to show the tab's menu, and its change event
 * drives the highlight. Both links are made on the first tick, and only if a navigator exists by
 * then.
 */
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
    // The event reports only later changes, so a menu already open is checked here.
    if (IsMine(navigation->currentMenu.Get()) && m_selectedAnim) m_selectedAnim->Show();
    changes_ = navigation->OnChangeMenu.Subscribe(*this, [self](MenuBase* previous, MenuBase* current) {
        if (!self || !self->m_selectedAnim) return;
        // Going from "shop" to "shop/buy" stays within the tab, so nothing is hidden.
        if (self->IsMine(previous) && !self->IsMine(current)) self->m_selectedAnim->Hide();
        if (self->IsMine(current)) self->m_selectedAnim->Show();
    });
}

bool MenuTabUI::IsMine(const MenuBase* menu) const {
    if (!menu) return false;
    const std::string& id = menu->menuId;
    // The slash keeps "shopping" from matching "shop"; the size test comes first so the index
    // stays inside the id.
    return id == menuId || (id.size() > menuId.size() && id.starts_with(menuId) && id[menuId.size()] == '/');
}

void MenuTabUI::OnRemoved() {
    if (MenuNavigation* navigation = MenuNavigation::Instance())
        navigation->OnChangeMenu.Unsubscribe(changes_);
}

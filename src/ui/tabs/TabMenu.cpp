/*
 * Switches between the menus of a tab strip, on a button click, the Tab key or a direct call.
 * OnCreated hides the tabs' menus and ties each highlight to its menu's show and hide; the first
 * tick then opens the default tab. SelectMenu stores the index and either passes the target to
 * MenuNavigation or swaps the two menus itself.
 */
#include "ui/tabs/TabMenu.h"

#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "ui/MenuBase.h"
#include "ui/MenuNavigation.h"
#include "ui/UIAnimator.h"

MenuBase* TabMenu::CurrentMenu() const {
    // The index is -1 until the first selection, which gives no menu.
    if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(tabs.size())) return nullptr;
    return tabs[static_cast<size_t>(selectedIndex_)].menu.Get();
}

void TabMenu::OnCreated() {
    engine::Ref<TabMenu> self(this);
    for (size_t j = 0; j < tabs.size(); ++j) {
        Tab& tab = tabs[j];
        if (!tab.menu) continue;
        tab.menu->Hide();
        const int index = static_cast<int>(j);
        if (tab.button)
            tab.button->onClick.AddListener([self, index] {
                if (self) self->SelectMenu(index);
            });
        engine::Ref<MenuBase> menu = tab.menu;
        engine::Ref<UIAnimator> highlight = tab.tabAnim;
        tab.menu->onShow.AddListener([self, menu, highlight] {
            if (!self || !menu) return;
            // Each time a menu shows, pressing down on any tab button is made to lead to that
            // menu's default element. This is left out when keys change the tabs.
            if (!self->useKeysToChange) {
                for (Tab& t : self->tabs) {
                    if (!t.button) continue;
                    t.button->navigation.mode = engine::Navigation::Mode::Explicit;
                    t.button->navigation.selectOnDown = menu->defaultUIElement;
                }
            }
            if (highlight) highlight->Show();
        });
        tab.menu->onHide.AddListener([highlight] {
            if (highlight) highlight->Hide();
        });
    }
}

void TabMenu::OnFirstTick() {
    menuNavigation = MenuNavigation::Instance();
    if (engine::EventSystem* es = engine::EventSystem::Current()) es->SetSelectedObject(nullptr);
    SelectMenu(defaultIndex);
}

void TabMenu::SelectMenu(int i) {
    // A selection made while the component is inactive is dropped, not kept for later.
    if (!IsActiveAndEnabled()) return;
    // Choosing the selected tab again only moves the focus to its default element.
    if (i == selectedIndex_) {
        if (MenuBase* menu = CurrentMenu(); menu && menu->defaultUIElement) menu->defaultUIElement->Select();
        return;
    }
    if (i < 0 || i >= static_cast<int>(tabs.size())) return;
    MenuBase* target = tabs[static_cast<size_t>(i)].menu.Get();
    if (menuNavigation && !ignoreMenuNavigation) {
        // Stored before ShowMenu, so anything that call triggers already sees the new tab through
        // CurrentMenu.
        selectedIndex_ = i;
        menuNavigation->ShowMenu(target);
        return;
    }
    // CurrentMenu still reads the old index here, so the hide has to come before the assignment.
    if (MenuBase* old = CurrentMenu()) old->Hide();
    selectedIndex_ = i;
    if (target) target->Show();
}

void TabMenu::Previous() {
    // Stops at the first tab instead of wrapping round; Next does likewise at the last.
    if (selectedIndex_ - 1 >= 0) SelectMenu(selectedIndex_ - 1);
}

void TabMenu::Next() {
    if (selectedIndex_ + 1 < static_cast<int>(tabs.size())) SelectMenu(selectedIndex_ + 1);
}

void TabMenu::Tick() {
    if (!useKeysToChange || !engine::Input::GetKeyDown(engine::Key::Tab)) return;
    const bool back =
        engine::Input::GetKey(engine::Key::LeftShift) || engine::Input::GetKey(engine::Key::LeftControl);
    if (back) {
        Previous();
    } else {
        Next();
    }
}

#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
}
class MenuBase;
class MenuNavigation;
class UIAnimator;

// A strip of tabs that shows one of several menus and highlights its tab. The highlight follows the
// menu's own show and hide, so a menu opened another way still lights its tab.
class TabMenu : public engine::Component {
public:
    struct Tab {
        engine::Ref<MenuBase> menu;
        engine::Ref<engine::Button> button;
        engine::Ref<UIAnimator> tabAnim;
    };
    std::vector<Tab> tabs;
    int defaultIndex = 0;
    bool useKeysToChange = false;  // Tab steps forward, Shift+Tab (or Ctrl+Tab) back
    bool ignoreMenuNavigation = false;
    engine::Ref<MenuNavigation> menuNavigation;

    int SelectedIndex() const { return selectedIndex_; }
    MenuBase* CurrentMenu() const;
    void SelectMenu(int index);
    void Previous();
    void Next();

    void OnCreated() override;
    void OnFirstTick() override;
    void Tick() override;

private:
    int selectedIndex_ = -1;
};

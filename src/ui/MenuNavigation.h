#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "ui/MenuNavigationInfo.h"

class MenuBase;

// The scene's menu navigator. ShowMenu walks the graph from the current menu to the target: every menu
// passed is hidden, the target is shown, and so is each parent it (and each of those in turn) requires
// open. The first navigator of a scene is the instance; a later one removes itself.
class MenuNavigation : public engine::Component {
public:
    bool PauseNavigation = false;  // while set, ShowMenu, ShowPrevious and Toggle do nothing
    std::shared_ptr<MenuNavigationInfo> GraphData;
    std::vector<engine::Ref<MenuBase>> allMenus;
    engine::Ref<MenuBase> currentMenu;  // set by the builder to the starting menu
    MenuNavigationInfo::Node currentNode;
    engine::Event<MenuBase*, MenuBase*> OnChangeMenu;  // previous and new menu, after every ShowMenu
    engine::Event<> OnBack;                            // after every ShowPrevious that was not refused

    static MenuNavigation* Instance();

    void ShowMenu(MenuBase* menu);
    // The menu of that id in the table; nothing for an unknown id.
    void ShowMenu(const std::string& id);
    virtual void ShowPrevious();
    // Back when `menu` is the current one, else to it.
    void Toggle(MenuBase* menu);
    // The menu named by the current node's parent, or none at a root.
    MenuBase* CurrentParent();
    // Menus by name, built on first use.
    const std::map<std::string, engine::Ref<MenuBase>>& MenusDB();

    void OnCreated() override;
    void OnRemoved() override;

private:
    // The table's menu of that id; a missing one is logged.
    MenuBase* Lookup(const std::string& id);
    void ShowRequiredParents(const MenuNavigationInfo::Node& node);

    std::map<std::string, engine::Ref<MenuBase>> _db;
    bool dbBuilt_ = false;
};

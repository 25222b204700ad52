/*
 * Moves between menus by asking the graph for a path and then hiding or showing the menus along
 * it. The instance is a static reference claimed on creation, when the node of the starting menu
 * is also looked up. ShowMenu keeps currentMenu and a copy of its node in step, and ShowPrevious
 * and CurrentParent read the parent from that copy. Graph nodes name menus by id, and the table
 * built from allMenus turns those ids into objects.
 */
#include "ui/MenuNavigation.h"

#include "app/SingleInstance.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "ui/MenuBase.h"

namespace {
engine::Ref<MenuNavigation>& Current() {
    static engine::Ref<MenuNavigation> current;
    return current;
}
}  // namespace

MenuNavigation* MenuNavigation::Instance() {
    return Current().Get();
}

void MenuNavigation::OnCreated() {
    if (!ClaimSingleInstance(Current(), *this)) return;
    if (GraphData && currentMenu) {
        if (const auto* node = GraphData->GetNode(*currentMenu)) {
            currentNode = *node;
        } else {
            engine::Log::Warning("Menu navigation: the starting menu '" + currentMenu->menuId +
                                 "' has no graph node");
        }
    }
}

void MenuNavigation::OnRemoved() {
    ReleaseSingleInstance(Current(), *this);
}

const std::map<std::string, engine::Ref<MenuBase>>& MenuNavigation::MenusDB() {
    if (!dbBuilt_) {
        // The table is filled once, so menus added to allMenus after the first call are not found.
        dbBuilt_ = true;
        for (const auto& menu : allMenus) {
            if (!menu) continue;
            // emplace leaves an existing key alone, which is why the first of two equal names
            // wins.
            if (!_db.emplace(menu->menuName, menu).second) {
                engine::Log::Error("Menu navigation: two menus are named '" + menu->menuName +
                                   "'; the first is kept");
            }
        }
    }
    return _db;
}

MenuBase* MenuNavigation::Lookup(const std::string& id) {
    const auto& db = MenusDB();
    auto it = db.find(id);
    if (it == db.end() || !it->second) {
        engine::Log::Warning("Menu navigation: no menu '" + id + "' in the menu table");
        return nullptr;
    }
    return it->second.Get();
}

void MenuNavigation::ShowMenu(MenuBase* menu) {
    if (PauseNavigation || !GraphData) return;
    // A null menu has no node, so GetPath returns none and the dereferences below are not reached.
    const auto path = GraphData->GetPath(currentMenu.Get(), menu);
    if (!path) return;
    MenuBase* previous = currentMenu.Get();
    // Updated before any menu is shown or hidden, so handlers that run during the walk already see
    // the new current menu.
    currentMenu = menu;
    if (const auto* node = GraphData->GetNode(*menu)) currentNode = *node;
    // The path includes the start: going from A through B to C hides A and B, then shows C. Going
    // from A to A gives the single node A, which is shown again.
    for (const auto& node : *path) {
        if (node.menuId.empty()) continue;
        if (node.menuId == menu->menuId) {
            if (MenuBase* target = Lookup(node.menuId)) target->Show();
            // Has to follow the hiding of earlier nodes. When A is the required parent of B, the
            // path A, B hides A, shows B and then shows A again.
            if (node.requiresPreviousOpen) ShowRequiredParents(node);
        } else if (MenuBase* passed = Lookup(node.menuId)) {
            passed->Hide();
        }
    }
    OnChangeMenu.Invoke(previous, menu);
}

void MenuNavigation::ShowRequiredParents(const MenuNavigationInfo::Node& node) {
    std::string parent = node.parentId;
    // A parent chain that loops back on itself stops after visiting every node once.
    for (size_t steps = 0; !parent.empty(); ++steps) {
        // With three nodes in the graph, steps 0 to 2 each show a parent and step 3 ends the walk.
        if (steps >= GraphData->Graph.size()) {
            engine::Log::Warning("Menu navigation: the parents of '" + node.menuId +
                                 "' loop; the walk stops");
            return;
        }
        if (MenuBase* menu = Lookup(parent)) menu->Show();
        const auto* up = GraphData->GetNode(parent);
        if (!up) {
            engine::Log::Warning("Menu navigation: no graph node for the menu '" + parent + "'");
            return;
        }
        // Tested after the parent is shown, because the flag concerns the next one up. If C
        // requires B but B does not require A, B is shown and A is left alone.
        if (!up->requiresPreviousOpen) return;
        parent = up->parentId;
    }
}

void MenuNavigation::ShowMenu(const std::string& id) {
    if (PauseNavigation) return;
    const auto& db = MenusDB();
    auto it = db.find(id);
    // An unknown id is ignored silently here, whereas Lookup would log it.
    if (it != db.end() && it->second) ShowMenu(it->second.Get());
}

void MenuNavigation::ShowPrevious() {
    if (currentNode.parentId.empty() || PauseNavigation) return;
    // Going back is an ordinary walk, so the graph must have a route from the current node to its
    // parent; parentId alone does not make one.
    ShowMenu(Lookup(currentNode.parentId));
    OnBack.Invoke();
}

void MenuNavigation::Toggle(MenuBase* menu) {
    if (menu == currentMenu.Get()) {
        ShowPrevious();
    } else {
        ShowMenu(menu);
    }
}

MenuBase* MenuNavigation::CurrentParent() {
    return currentNode.parentId.empty() ? nullptr : Lookup(currentNode.parentId);
}

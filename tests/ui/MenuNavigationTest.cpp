/*
 * Checks how a menu graph is walked when the current menu changes: which menus are hidden on the
 * way, which required parents are shown again, and which requests are ignored. Each test creates
 * its menus with Menu and then passes a graph to Navigator, which has to come last because it
 * registers the menus collected so far. The menus and the navigator write to one shared log, so
 * comparing that list checks both the events and their order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/UiTest.h"
#include "ui/MenuBase.h"
#include "ui/MenuNavigation.h"

using engine::SceneObject;
using Node = MenuNavigationInfo::Node;

namespace {

class MenuNavigationTest : public testsupport::UiTest {
protected:
    // The listeners capture the id by value, because the parameter is gone by the time they run.
    MenuBase* Menu(const std::string& id) {
        engine::Engine::BeginBuild();
        SceneObject* o = SceneObject::Create(id, root);
        auto* menu = o->AddComponent<MenuBase>();
        menu->menuName = menu->menuId = id;
        menu->animator = o->AddComponent<UIAnimator>();
        menu->onShow.AddPersistentListener([this, id] { log.push_back(id + " show"); });
        menu->onHide.AddPersistentListener([this, id] { log.push_back(id + " hide"); });
        engine::Engine::EndBuild();
        menus.push_back(menu);
        return menu;
    }
    // Registers the menus made up to now, so one created after this call would be missing from
    // allMenus.
    MenuNavigation* Navigator(std::vector<Node> graph, MenuBase* start) {
        engine::Engine::BeginBuild();
        nav = SceneObject::Create("Navigator", root)->AddComponent<MenuNavigation>();
        nav->GraphData = std::make_shared<MenuNavigationInfo>();
        nav->GraphData->Graph = std::move(graph);
        for (MenuBase* m : menus)
            nav->allMenus.emplace_back(m);
        nav->currentMenu = start;
        nav->OnChangeMenu.Subscribe([this](MenuBase* from, MenuBase* to) {
            log.push_back("change " + (from ? from->menuId : "none") + " > " + (to ? to->menuId : "none"));
        });
        nav->OnBack.Subscribe([this] { log.push_back("back"); });
        engine::Engine::EndBuild();
        return nav;
    }
    // In each graph here a node's index equals its place in the list, and neighbours are given by
    // those numbers. An edge runs one way only. Parents are named by menu id, without the prefix
    // that the second field gets.
    static Node N(int index, std::string menuId, std::string parent, bool needsParent,
                  std::vector<int> neighbors) {
        return {index, "node-" + menuId, menuId, std::move(parent), needsParent, std::move(neighbors)};
    }

    std::vector<MenuBase*> menus;
    MenuNavigation* nav = nullptr;
    std::vector<std::string> log;
};

TEST_F(MenuNavigationTest, ShowMenuOfTheCurrentMenuShowsItAgain) {
    MenuBase* main = Menu("main");
    Navigator({N(0, "main", "", false, {})}, main);
    nav->ShowMenu(main);
    EXPECT_EQ(log, (std::vector<std::string>{"main show", "change main > main"}));
    log.clear();
    // The menu is still showing from the first call, so with this flag its onShow stays silent,
    // while the navigator reports the change all the same.
    main->dontTriggerEventsOnSameState = true;
    nav->ShowMenu("main");
    EXPECT_EQ(log, (std::vector<std::string>{"change main > main"}));
    EXPECT_TRUE(main->IsShowing());
}

TEST_F(MenuNavigationTest, RequiredParentsAreShownAgainUpToOneThatDoesNotRequireItsOwn) {
    MenuBase* main = Menu("main");
    Menu("child");
    Menu("grand");
    MenuBase* deep = Menu("deep");
    // The path is main, child, grand, deep. Everything before the target is hidden and deep is
    // shown; then deep requires grand and grand requires child, so those two come back. Child does
    // not require main, so the walk ends there and main stays hidden.
    Navigator({N(0, "main", "", false, {1}), N(1, "child", "main", false, {2}),
               N(2, "grand", "child", true, {3}), N(3, "deep", "grand", true, {})},
              main);
    nav->ShowMenu(deep);
    EXPECT_EQ(log, (std::vector<std::string>{"main hide", "child hide", "grand hide", "deep show",
                                             "grand show", "child show", "change main > deep"}));
    EXPECT_FALSE(main->IsShowing());
    EXPECT_EQ(nav->currentNode.menuId, "deep");
    EXPECT_EQ(nav->CurrentParent()->menuId, "grand");
}

TEST_F(MenuNavigationTest, OfEquallyShortPathsTheFirstListedNeighbourWins) {
    for (const std::vector<int>& order : {std::vector<int>{1, 2}, std::vector<int>{2, 1}}) {
        // SetUp runs again within one test, so what the fixture gathered has to be emptied by
        // hand; otherwise the menus of the first pass would be registered with the second
        // navigator.
        SetUp();
        menus.clear();
        log.clear();
        MenuBase* start = Menu("start");
        Menu("a");
        Menu("b");
        MenuBase* end = Menu("end");
        Navigator({N(0, "start", "", false, order), N(1, "a", "", false, {3}), N(2, "b", "", false, {3}),
                   N(3, "end", "", false, {})},
                  start);
        nav->ShowMenu(end);
        const std::string via = order[0] == 1 ? "a" : "b";
        EXPECT_EQ(log,
                  (std::vector<std::string>{"start hide", via + " hide", "end show", "change start > end"}));
    }
}

TEST_F(MenuNavigationTest, UnreachableTargetsAndPausedNavigationChangeNothing) {
    MenuBase* main = Menu("main");
    MenuBase* side = Menu("side");
    Navigator({N(0, "main", "", false, {1}), N(1, "side", "main", false, {})}, side);
    nav->ShowMenu(main);  // the only edge leads from main to side
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(nav->currentMenu.Get(), side);

    // Menu and node are moved to main together. From here the edge to side exists, so only the
    // pause can stop the calls below.
    nav->currentMenu = main;
    nav->currentNode = nav->GraphData->Graph[0];
    nav->PauseNavigation = true;
    nav->ShowMenu(side);
    nav->ShowMenu("side");
    nav->Toggle(side);
    // Side has a parent, so going back would have a target if navigation were not paused.
    nav->currentNode = nav->GraphData->Graph[1];
    nav->ShowPrevious();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(nav->currentMenu.Get(), main);
}

TEST_F(MenuNavigationTest, BackGoesToTheParentAndNowhereFromARoot) {
    MenuBase* main = Menu("main");
    MenuBase* child = Menu("child");
    Navigator({N(0, "main", "", false, {1}), N(1, "child", "main", false, {0})}, main);
    nav->ShowPrevious();
    EXPECT_TRUE(log.empty()) << "a root has no parent: no back";
    nav->ShowMenu(child);
    log.clear();
    nav->Toggle(child);  // toggling the current menu goes back
    // Going back is an ordinary change to the parent, with "back" raised after that change has
    // been reported.
    EXPECT_EQ(log, (std::vector<std::string>{"child hide", "main show", "change child > main", "back"}));
}

TEST_F(MenuNavigationTest, MissingNodesUnknownIdsAndLoopingParentsAreHarmless) {
    MenuBase* main = Menu("main");
    MenuBase* orphan = Menu("orphan");
    MenuBase* a = Menu("a");
    Menu("b");
    // Orphan is a registered menu without a node, while "nowhere" is neither a menu nor a node.
    Navigator({N(0, "main", "", false, {2}), N(1, "b", "a", true, {}), N(2, "a", "b", true, {})}, main);
    nav->ShowMenu(orphan);
    nav->ShowMenu("nowhere");
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Logged("no graph node for the menu 'orphan'"));

    nav->ShowMenu(a);  // a needs b open, and b needs a: the walk stops after every node once
    EXPECT_TRUE(Logged("loop"));
    // The change is the last entry, so the parent walk did end and the navigation was completed
    // after it.
    EXPECT_EQ(log.back(), "change main > a");
    EXPECT_TRUE(a->IsShowing());
}

TEST_F(MenuNavigationTest, TheMenuTableKeepsTheFirstOfTwoMenusWithOneName) {
    MenuBase* first = Menu("same");
    MenuBase* second = Menu("same");
    Navigator({N(0, "same", "", false, {})}, first);
    EXPECT_EQ(nav->MenusDB().at("same").Get(), first);
    EXPECT_NE(nav->MenusDB().at("same").Get(), second);
    EXPECT_TRUE(Logged("two menus are named 'same'"));
}

}  // namespace

/*
 * Builds a tab strip, a row of collapsable sections and a set of temporary panels in code, and
 * checks which menu, scroll position or panel results. Each test wires its components inside a
 * build block, acts through clicks or direct calls, and then lets frames pass. The shared helpers
 * give menus, highlights and panels a real 0.1 s fill animation, so showing and hiding take time,
 * and several checks are about the state during or just after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/ScrollView.h"
#include "support/UiTest.h"
#include "ui/CollapseUIAnimation.h"
#include "ui/InputManager.h"
#include "ui/UIFillAnimation.h"
#include "ui/tabs/CollapsableAutoScroll.h"
#include "ui/tabs/CollapsableUI.h"
#include "ui/tabs/TabMenu.h"
#include "ui/tabs/TemporaryPanel.h"
#include "ui/tabs/TemporaryPanelSwitcherManager.h"

using engine::SceneObject;

namespace {

// Menus and animators made by the helpers hang under the base fixture's root, which also carries
// the input manager. The returned pointers are plain references to components that belong to their
// scene objects.
class TabsTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root->AddComponent<InputManager>();
    }
    // An animator filling an image over 0.1 s, on its own object (built as a template would).
    UIAnimator* Animator(SceneObject& parent, const std::string& name) {
        engine::Image* image = AddImage(parent, name, {0, 0}, {100, 100});
        auto* fill = image->Owner().AddComponent<UIFillAnimation>();
        // The fill drives the image on its own object, and the animator needs the fill in its
        // list; without an entry it would have nothing to play and no duration to wait for.
        fill->info.img = image;
        fill->info.duration = 0.1f;
        auto* animator = image->Owner().AddComponent<UIAnimator>();
        animator->animations.emplace_back(fill);
        return animator;
    }
    template <class T = MenuBase>
    T* Menu(const std::string& id) {
        // The menu shares its object with its animator, and the id serves as object name, menu
        // name and menu id alike. T has to offer these members, as MenuBase and CollapsableUI do.
        UIAnimator* animator = Animator(*root, id);
        auto* menu = animator->Owner().AddComponent<T>();
        menu->menuName = menu->menuId = id;
        menu->animator = animator;
        return menu;
    }
};

TEST_F(TabsTest, TabStripShowsOneMenuAndItsHighlightFollowsTheMenu) {
    // The strip is created before its tabs and default index are filled in. The build block spans
    // both, so the strip starts with the complete list and opens tab 1 instead of tab 0.
    engine::Engine::BeginBuild();
    auto* strip = SceneObject::Create("Tabs", root)->AddComponent<TabMenu>();
    std::vector<engine::Button*> buttons;
    for (int i = 0; i < 3; ++i) {
        MenuBase* menu = Menu("tab" + std::to_string(i));
        auto* button = AddImage(*root, "Button", {100.0f * static_cast<float>(i), 900},
                                {100.0f * static_cast<float>(i) + 90, 1000})
                           ->Owner()
                           .AddComponent<engine::Button>();
        menu->defaultUIElement =
            AddImage(menu->Owner(), "Default", {0, 0}, {10, 10})->Owner().AddComponent<engine::Button>();
        strip->tabs.push_back({menu, button, Animator(*root, "Highlight")});
        buttons.push_back(button);
    }
    strip->defaultIndex = 1;
    strip->ignoreMenuNavigation = true;
    engine::Engine::EndBuild();
    // Twelve frames are enough for the 0.1 s animations to end.
    Frames(12);
    EXPECT_EQ(strip->SelectedIndex(), 1);
    EXPECT_TRUE(strip->tabs[1].tabAnim->Showing());
    Click(buttons[2]->Owner());
    Frames(12);
    EXPECT_EQ(strip->CurrentMenu(), strip->tabs[2].menu.Get());
    EXPECT_FALSE(strip->tabs[1].menu->IsShowing());
    EXPECT_FALSE(strip->tabs[1].tabAnim->Showing());
    EXPECT_TRUE(strip->tabs[2].tabAnim->Showing());
    // The tab buttons lead down into the shown menu.
    EXPECT_EQ(buttons[0]->navigation.selectOnDown.Get(), strip->tabs[2].menu->defaultUIElement.Get());

    strip->SelectMenu(2);  // the selected one: only its default element again
    EXPECT_EQ(eventSystem->CurrentSelectedObject(), &strip->tabs[2].menu->defaultUIElement->Owner());
    // With three tabs the valid indices are 0 to 2, so 7 and -1 are ignored and the selection
    // stays at 2.
    strip->SelectMenu(7);
    strip->SelectMenu(-1);
    EXPECT_EQ(strip->SelectedIndex(), 2);
    strip->tabs[0].menu->Show();  // shown another way: its tab lights all the same
    Frames(12);
    EXPECT_TRUE(strip->tabs[0].tabAnim->Showing());
}

TEST_F(TabsTest, AutoScrollTargetsTheClosedWidthsBeforeTheOpenedSection) {
    engine::Engine::BeginBuild();
    engine::Image* view = AddImage(*root, "View", {0, 0}, {1000, 400});
    auto* scroll = view->Owner().AddComponent<engine::ScrollView>();
    auto* content = SceneObject::Create("Content", &view->Owner())->AddComponent<engine::RectTransform>();
    // Both anchors lie on the view's left edge and span its height, so the size delta of 3000 is
    // the content's full width and the 0 adds nothing to the height.
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({3000, 0});
    scroll->content = content;
    auto* auto_ = view->Owner().AddComponent<CollapsableAutoScroll>();
    auto_->scroll = scroll;
    auto_->content = content;
    for (int i = 0; i < 4; ++i) {
        auto* section = Menu<CollapsableUI>("section" + std::to_string(i));
        auto* width = section->Owner().AddComponent<CollapseUIAnimation>();
        // A closed section is 200 wide and an open one 1200; the targets below are worked out from
        // these widths and the view's 1000.
        width->info.startWidth = 200;
        width->info.endWidth = 1200;
        auto_->collapsables.emplace_back(section);
        auto_->animations.emplace_back(width);
    }
    engine::Engine::EndBuild();
    // Section 2 open: 400 before it, of 200 * 3 + 1200 - 1000 = 800 scrollable.
    EXPECT_FLOAT_EQ(auto_->TargetFor(2), 0.5f);
    // Three closed sections lie before this one: 600 of 800 is 0.75.
    EXPECT_FLOAT_EQ(auto_->TargetFor(3), 0.75f);
    // The extra length is added to the scrollable 800, which leaves exactly 0 to divide by.
    auto_->extraLength = -800;  // everything fits: the start, never a division by zero
    EXPECT_FLOAT_EQ(auto_->TargetFor(3), 0.0f);
    auto_->extraLength = 0;

    auto_->collapsables[0]->Show();  // the first with the others closed: no scroll
    // -1 stands for no scroll under way; real targets run from 0 to 1.
    EXPECT_FLOAT_EQ(auto_->ScrollTarget(), -1.0f);
    auto_->collapsables[2]->Show();
    EXPECT_FLOAT_EQ(auto_->ScrollTarget(), 0.5f);
    // The scroll moves over several frames and clears its target on arrival, leaving the view at
    // the position that was asked for.
    Frames(30);
    EXPECT_FLOAT_EQ(auto_->ScrollTarget(), -1.0f);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.5f, 1e-4);

    view->Owner().SetActive(false);  // an inactive scroller jumps at once
    auto_->ScrollTo(3);
    // No frame has passed since the call, so a target already cleared means the jump was finished
    // inside ScrollTo.
    EXPECT_FLOAT_EQ(auto_->ScrollTarget(), -1.0f);
}

TEST_F(TabsTest, TemporaryPanelsAreLentOneAtATimeAndComeBackOnceHidden) {
    engine::Engine::BeginBuild();
    auto* manager = SceneObject::Create("Panels", root)->AddComponent<TemporaryPanelSwitcherManager>();
    for (int i = 0; i < 2; ++i) {
        UIAnimator* animator = Animator(*root, "Panel" + std::to_string(i));
        auto* panel = animator->Owner().AddComponent<TemporaryPanel>();
        panel->m_anim = animator;
        panel->m_contentContainer = SceneObject::Create("Content", &animator->Owner());
        manager->Panels.emplace_back(panel);
    }
    engine::Engine::EndBuild();
    // Each fill adds one item, so the child count tells whether a container was emptied before it
    // was filled again.
    auto fill = [](TemporaryPanel& p) { SceneObject::Create("Item", p.Container()); };
    TemporaryPanel* first = manager->Use(fill);
    TemporaryPanel* second = manager->Use(fill);  // the first is hidden by this call
    EXPECT_NE(first, second);
    // The first panel is still playing its hide animation, so it counts as lent although the
    // second has replaced it.
    EXPECT_EQ(manager->AvailablePanels().size(), 0u);
    // Every panel lent: the current one again, emptied and refilled, still shown.
    EXPECT_EQ(manager->Use(fill), second);
    Frames(2);
    // One item and not two: the content of the earlier use is gone.
    EXPECT_EQ(second->Container()->ChildCount(), 1u);
    Frames(12);
    // The hide has ended by now, and only then is the first panel emptied and handed back. Handing
    // it back earlier would let a new user fill a panel that is still fading out.
    ASSERT_EQ(manager->AvailablePanels().size(), 1u);
    EXPECT_EQ(manager->AvailablePanels().front().Get(), first);
    EXPECT_EQ(first->Container()->ChildCount(), 0u);
    first->m_anim->ForceSkipAnimation(false);  // another finished hide: still queued once
    // A second entry for the same panel would allow it to be lent to two users at once.
    EXPECT_EQ(manager->AvailablePanels().size(), 1u);
}

}  // namespace

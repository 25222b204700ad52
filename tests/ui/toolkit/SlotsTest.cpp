/*
 * Exercises drag and drop between slots with simulated mouse input. The slots, their groups and
 * the shared manager move, swap or refuse gems, and the listeners added in Group write what
 * happened as text to log, which the tests compare in order. SetUp builds two groups of two empty
 * slots that refuse moves within themselves. Tests fill slots and then drag, clearing the log
 * first where they compare it.
 */
#include <fmt/format.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "support/UiTest.h"
#include "ui/slots/SlotEffects.h"
#include "ui/slots/SlotUI.h"

using engine::SceneObject;
using namespace Utilities::UI;

namespace {

struct Gem : SlotElement {
    explicit Gem(std::string n) : name(std::move(n)) {}
    std::string name;
};
class GemSlot : public SlotUI<Gem> {};
class GemGroup : public SlotGroup<Gem> {};
class GemsMngr : public SlotsMngr<Gem> {};
class GemEffects : public SlotEffects<Gem> {};

const engine::Color kHover{1, 1, 1, 1}, kGood{0, 1, 0, 1}, kBad{1, 0, 0, 1};

// Two groups of slots on screen: A1 A2 (left row) and B1 B2 (right row), the events written to a log.
class SlotsTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Engine::BeginBuild();
        SceneObject::Create("Gems", root)->AddComponent<GemsMngr>();
        groupA = Group("A", {100, 100}, false);
        groupB = Group("B", {100, 500}, false);
        engine::Engine::EndBuild();
        Frames(1);
    }
    GemGroup* Group(const std::string& name, glm::vec2 at, bool interchangeable) {
        engine::Image* back = AddImage(*root, fmt::format("Group {}", name), at, at + glm::vec2(900, 300));
        // The backdrop lies under its slots and must not take the pointer in their place; the
        // hover image below is kept out of the way likewise.
        back->raycastTarget = false;
        auto* group = back->Owner().AddComponent<GemGroup>();
        group->interchangeable = interchangeable;
        for (int i = 1; i <= 2; ++i) {
            const std::string slotName = name + std::to_string(i);
            // Positions are relative to the group: slot 1 spans x 50 to 350 and slot 2 x 450 to
            // 750. With group A at (100, 100), the centres of A1 and A2 are (300, 250) and (700,
            // 250).
            engine::Image* image = AddImage(back->Owner(), slotName, {50.0f + 400.0f * (i - 1), 50},
                                            {350.0f + 400.0f * (i - 1), 250});
            auto* slot = image->Owner().AddComponent<GemSlot>();
            engine::Image* hover = AddImage(image->Owner(), "Hover", {0, 0}, {10, 10});
            hover->raycastTarget = false;
            auto* effects = image->Owner().AddComponent<GemEffects>();
            effects->hover = hover;
            effects->hoverColor = kHover;
            effects->goodColor = kGood;
            effects->badColor = kBad;
            // slotName is captured by value since it ends with this round of the loop, while the
            // listeners live on with the slot.
            slot->OnAdd.Subscribe(
                [this, slotName](const auto& e) { log.push_back(slotName + " add " + Name(e)); });
            slot->OnRemove.Subscribe(
                [this, slotName](const auto& e) { log.push_back(slotName + " remove " + Name(e)); });
            slot->OnUpdate.Subscribe([this, slotName](const auto& old, const auto& now) {
                log.push_back(slotName + " update " + Name(old) + ">" + Name(now));
            });
            slot->OnDropEvent.AddListener([this, slotName] { log.push_back(slotName + " drop"); });
            slot->OnClickEvent.AddListener([this, slotName] { log.push_back(slotName + " click"); });
        }
        group->OnMoveWithin.Subscribe(
            [this, name](auto& a, auto& b) { log.push_back(name + " within " + Of(a) + Of(b)); });
        group->OnMoveOut.Subscribe(
            [this, name](auto& a, auto& b) { log.push_back(name + " out " + Of(a) + Of(b)); });
        group->OnMoveIn.Subscribe(
            [this, name](auto& a, auto& b) { log.push_back(name + " in " + Of(a) + Of(b)); });
        return group;
    }
    // An empty slot reads as "-", so joined contents keep a mark for it: "-jadeopalruby" means
    // that A1 is empty and the other three are full.
    static std::string Name(const std::shared_ptr<Gem>& gem) { return gem ? gem->name : "-"; }
    static std::string Of(Slot<Gem>& slot) { return slot.Owner().Name(); }
    static GemSlot* SlotNamed(const std::string& name) {
        return engine::Engine::Find(name)->GetComponent<GemSlot>();
    }
    static std::string Holds(const std::string& name) { return Name(SlotNamed(name)->Element()); }
    // Drags with the mouse from one slot's centre to another's.
    static void DragTo(const std::string& from, const std::string& to) {
        const glm::vec2 a = Centre(*engine::Engine::Find(from)), b = Centre(*engine::Engine::Find(to));
        Press(a);
        // The 30 pixel step starts the drag while the pointer is still inside the slot, whose half
        // width is 150.
        MoveTo(a + glm::vec2(30, 0));
        MoveTo(b);
        Release(b);
    }

    GemGroup* groupA = nullptr;
    GemGroup* groupB = nullptr;
    std::vector<std::string> log;
};

TEST_F(SlotsTest, DropsMoveBetweenGroupsSwapWhenBothAcceptAndRefuseWithinAFixedGroup) {
    SlotNamed("A1")->Add(std::make_shared<Gem>("ruby"));
    SlotNamed("B1")->Add(std::make_shared<Gem>("opal"));
    SlotNamed("A2")->Add(std::make_shared<Gem>("jade"));
    log.clear();
    struct Case {
        const char* from;
        const char* to;
        std::vector<std::string> log;
        std::string a1, a2, b1, b2;
    };
    // The rows build on one another. The first moves ruby into the empty B2; the second finds gems
    // at both ends and swaps them. Group events come before the slots change, and A reports before
    // B whether it is source or target. Then the target slot reports, then the source slot, and
    // last the drop, which is logged even when nothing moved.
    const std::vector<Case> cases = {
        {"A1",
         "B2",
         {"A out A1B2", "B in B2A1", "B2 add ruby", "A1 remove ruby", "B2 drop"},
         "-",
         "jade",
         "opal",
         "ruby"},
        {"B2",
         "A2",
         {"A in A2B2", "B out B2A2", "A2 update jade>ruby", "B2 update ruby>jade", "A2 drop"},
         "-",
         "ruby",
         "opal",
         "jade"},
        {"A2", "A1", {"A1 drop"}, "-", "ruby", "opal", "jade"},  // within a group that is not interchangeable
        {"B1", "B1", {"B1 drop"}, "-", "ruby", "opal", "jade"},  // on itself: nothing changes
        {"A1", "B1", {"B1 drop"}, "-", "ruby", "opal", "jade"},  // from an empty slot: nothing to drag
    };
    for (const Case& c : cases) {
        log.clear();
        DragTo(c.from, c.to);
        EXPECT_EQ(log, c.log) << c.from << "->" << c.to;
        EXPECT_EQ(Holds("A1") + Holds("A2") + Holds("B1") + Holds("B2"), c.a1 + c.a2 + c.b1 + c.b2)
            << c.from << "->" << c.to;
        EXPECT_FALSE(groupA->Dragging()) << "every drag ends";
    }
    EXPECT_FALSE(GemsMngr::Instance()->Move(SlotNamed("B1"), SlotNamed("B1")))
        << "a slot never takes from itself";
    EXPECT_EQ(Holds("B1"), "opal");
}

TEST_F(SlotsTest, InterchangeableGroupMovesAndSwapsWithinAndVetoesHoldForOneCheck) {
    groupA->interchangeable = true;
    SlotNamed("A1")->Add(std::make_shared<Gem>("ruby"));
    SlotNamed("A2")->Add(std::make_shared<Gem>("jade"));
    bool veto = true;
    // The check runs on the receiving slot, A1. veto is captured by reference, so the same
    // listener refuses the first drag and allows the second.
    SlotNamed("A1")->OnExtraChecks.Subscribe([&](Slot<Gem>&) {
        SlotNamed("A1")->UpdateExternalChecks(!veto);
        SlotNamed("A1")->UpdateExternalChecks(true);  // a veto is not lifted within its check
    });
    log.clear();
    DragTo("A2", "A1");
    EXPECT_EQ(log, std::vector<std::string>{"A1 drop"}) << "vetoed";
    // The later true did not undo the false, and the refusal can still be read after the drag. The
    // next check starts afresh, or the second drag would be refused as well.
    EXPECT_FALSE(SlotNamed("A1")->ExternalChecks());
    veto = false;
    log.clear();
    DragTo("A2", "A1");
    EXPECT_EQ(log, (std::vector<std::string>{"A within A2A1", "A1 update ruby>jade", "A2 update jade>ruby",
                                             "A1 drop"}));
}

TEST_F(SlotsTest, AClickEndingADragIsNoClickAndAnInactiveGroupIgnoresThePointer) {
    SlotNamed("A1")->Add(std::make_shared<Gem>("ruby"));
    log.clear();
    const glm::vec2 a1 = Centre(SlotNamed("A1")->Owner());
    Press(a1);
    MoveTo(a1 + glm::vec2(30, 0));
    // Press and release fall on the same point of the same slot, yet the move in between makes
    // this a drop and not a click.
    Release(a1);
    EXPECT_EQ(log, std::vector<std::string>{"A1 drop"});
    Click(a1);
    EXPECT_EQ(log.back(), "A1 click");

    groupA->IsActive = false;
    log.clear();
    Click(a1);
    DragTo("A1", "B1");
    EXPECT_EQ(log, std::vector<std::string>{"B1 drop"}) << "no click, no drag from the inactive group";
    EXPECT_EQ(Holds("A1"), "ruby");
}

TEST_F(SlotsTest, ADragWhoseSourceGoesOrEmptiesEndsCleanly) {
    struct Case {
        const char* what;
        std::function<void()> midDrag;
        std::string b1;
    };
    // The row that destroys A2 has to come last, because every round fills A2 again.
    const std::vector<Case> cases = {
        {"element removed", [] { SlotNamed("A1")->Remove(); }, "-"},
        {"group switched off", [this] { groupA->IsActive = false; }, "ruby"},  // the drop still takes it
        {"slot destroyed", [] { engine::Engine::Destroy(SlotNamed("A2")->Owner()); }, "-"},
    };
    // Matched to cases by index: the third drag starts from A2, the slot its row destroys.
    const char* sources[] = {"A1", "A1", "A2"};
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Undoes what the previous round left: the group may be switched off and the three slots
        // may hold gems. B2 is not cleared, as it has to stay empty throughout.
        groupA->IsActive = true;
        for (const char* name : {"A1", "A2", "B1"})
            SlotNamed(name)->RemoveWithoutNotify();
        SlotNamed("A1")->Add(std::make_shared<Gem>("ruby"));
        SlotNamed("A2")->Add(std::make_shared<Gem>("jade"));
        const glm::vec2 from = Centre(*engine::Engine::Find(sources[i]));
        const glm::vec2 to = Centre(SlotNamed("B1")->Owner());
        Press(from);
        MoveTo(from + glm::vec2(30, 0));
        // Without a drag under way, the two rows that expect an empty B1 would pass without
        // testing anything.
        ASSERT_TRUE(groupA->Dragging()) << c.what;
        c.midDrag();
        MoveTo(to);
        Release(to);
        EXPECT_FALSE(groupA->Dragging()) << c.what;
        EXPECT_EQ(Holds("B1"), c.b1) << c.what;
        // No later drop can pick up the drag that is over.
        SlotNamed("B2")->Drop();
        EXPECT_EQ(Holds("B2"), "-") << c.what;
    }
}

TEST_F(SlotsTest, HoverDuringADragShowsWhetherTheDropWouldBeTaken) {
    SlotNamed("A1")->Add(std::make_shared<Gem>("ruby"));
    SlotNamed("A2")->Add(std::make_shared<Gem>("jade"));
    // Searched from the slot, since each slot has a child named Hover.
    const auto colour = [](const char* slot) {
        return engine::Engine::Find(slot)->FindChild("Hover")->GetComponent<engine::Image>()->color;
    };
    MoveTo(Centre(SlotNamed("B1")->Owner()));
    EXPECT_EQ(colour("B1"), kHover) << "no drag: the plain hover colour";
    const glm::vec2 a1 = Centre(SlotNamed("A1")->Owner());
    Press(a1);
    MoveTo(a1 + glm::vec2(30, 0));
    struct Case {
        const char* over;
        engine::Color colour;
    };
    // A1's gem may go to the empty slots of B, but not to A2 in the same fixed group, nor back
    // onto A1 itself.
    for (const Case& c : std::vector<Case>{{"B1", kGood}, {"A2", kBad}, {"B2", kGood}, {"A1", kBad}}) {
        MoveTo(Centre(SlotNamed(c.over)->Owner()));
        EXPECT_EQ(colour(c.over), c.colour) << c.over;
    }
    Release(Centre(SlotNamed("A1")->Owner()));
}

}  // namespace

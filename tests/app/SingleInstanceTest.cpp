/*
 * Exercises the claim and release of a slot that holds one instance of a component. A small
 * manager claims the slot on creation and releases it on removal, and the tests add several
 * managers and watch who holds the slot before and after a frame ends. Each test runs once for
 * removing only the duplicate component and once for removing its whole object.
 */
#include <gtest/gtest.h>

#include "app/SingleInstance.h"
#include "platform/core/SceneObject.h"
#include "support/EngineTest.h"

using engine::SceneObject;

namespace {

// A manager that claims its slot when created and frees it when removed.
class Manager : public engine::Component {
public:
    explicit Manager(DuplicateRemoves removes) : removes_(removes) {}
    void OnCreated() override { won = ClaimSingleInstance(slot, *this, removes_); }
    void OnRemoved() override { ReleaseSingleInstance(slot, *this); }

    // Static, so all managers compete for the same slot, and it outlives the objects of a single
    // test.
    static inline engine::Ref<Manager> slot;
    bool won = false;

private:
    DuplicateRemoves removes_;
};

// Another component on the duplicate's object, to see what the duplicate takes with it.
class Bystander : public engine::Component {};

Manager* Add(const char* name, DuplicateRemoves removes) {
    return SceneObject::Create(name)->AddComponent<Manager>(removes);
}

class SingleInstanceTest : public testsupport::EngineTest,
                           public testing::WithParamInterface<DuplicateRemoves> {};

TEST_P(SingleInstanceTest, TheFirstKeepsTheSlotAndALaterOneRemovesWhatItWasToldTo) {
    const DuplicateRemoves removes = GetParam();
    Manager* first = Add("First", removes);
    SceneObject* duplicateObject = SceneObject::Create("Duplicate");
    engine::Ref<Bystander> bystander = duplicateObject->AddComponent<Bystander>();
    // Adding the component runs OnCreated at once, so the claim is already decided before the
    // first frame.
    engine::Ref<Manager> duplicate = duplicateObject->AddComponent<Manager>(removes);
    engine::Ref<SceneObject> duplicateRef = duplicateObject;

    EXPECT_TRUE(first->won);
    EXPECT_FALSE(duplicate->won);
    EXPECT_EQ(Manager::slot.Get(), first);
    // Removal takes effect when the frame ends. The loser's OnRemoved then calls
    // ReleaseSingleInstance too, which must leave the slot alone because another manager holds it.
    Frames(1);
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Manager::slot.Get(), first) << "the duplicate's removal leaves the holder in the slot";
    const bool objectStays = removes == DuplicateRemoves::Component;
    EXPECT_EQ(static_cast<bool>(duplicateRef), objectStays);
    EXPECT_EQ(static_cast<bool>(bystander), objectStays);
}

TEST_P(SingleInstanceTest, ADestroyedInstanceFreesTheSlot) {
    const DuplicateRemoves removes = GetParam();
    Manager* first = Add("First", removes);
    engine::Engine::Destroy(first->Owner());
    // Still there until the frame ends, but on its way out: the next one wins at once.
    engine::Ref<Manager> second = Add("Second", removes);
    EXPECT_TRUE(second->won);
    Frames(1);
    ASSERT_TRUE(second);
    EXPECT_EQ(Manager::slot.Get(), second.Get());

    // This destroys the component alone, where the first manager went with its object; both ways
    // must free the slot.
    engine::Engine::Destroy(*second);
    Frames(1);
    EXPECT_FALSE(Manager::slot);
    EXPECT_TRUE(Add("Third", removes)->won);
}

INSTANTIATE_TEST_SUITE_P(Removes, SingleInstanceTest,
                         testing::Values(DuplicateRemoves::Component, DuplicateRemoves::Object),
                         [](const auto& info) {
                             return info.param == DuplicateRemoves::Component ? "Component" : "Object";
                         });

}  // namespace

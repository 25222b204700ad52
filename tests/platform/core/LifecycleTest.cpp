/*
 * Checks when component hooks run, and in what order, over the life of scene objects. Recorder
 * components append a line per hook to one shared journal; a test acts, lets frames pass and
 * compares the lines added since the last check, so missing calls show up as well as misplaced
 * ones. Further tests cover objects created or destroyed in mid-frame, activity passed down from
 * parents, templates, throwing hooks and moves between parents.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Templates.h"
#include "support/EngineTest.h"

using engine::Component;
using engine::Engine;
using engine::Ref;
using engine::SceneObject;

namespace {

// Shared by all tests here, so entries outlive a test and SetUp has to clear them; Recorder and
// the capture-free template builder both write to it.
std::vector<std::string> journal;

// Writes every hook it receives into the journal, tagged with its name.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    std::function<void()> onTick;
    void OnCreated() override { journal.push_back(tag_ + ".OnCreated"); }
    void OnActivated() override { journal.push_back(tag_ + ".OnActivated"); }
    void OnDeactivated() override { journal.push_back(tag_ + ".OnDeactivated"); }
    void OnFirstTick() override { journal.push_back(tag_ + ".OnFirstTick"); }
    void Tick() override {
        journal.push_back(tag_ + ".Tick");
        if (onTick) {
            // Moved out and cleared before the call, so the callback runs once and may set a new
            // onTick from inside. The explicit nullptr is needed because a moved-from
            // std::function is left in an unspecified state.
            auto f = std::move(onTick);
            onTick = nullptr;
            f();
        }
    }
    void LateTick() override { journal.push_back(tag_ + ".LateTick"); }
    void OnRemoved() override { journal.push_back(tag_ + ".OnRemoved"); }

private:
    std::string tag_;
};

class Lifecycle : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }
    // Returns the journal and leaves it empty, so the next expectation sees new lines alone; a
    // bare Take() discards the lines of the setup.
    static std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

using Lines = std::vector<std::string>;

TEST_F(Lifecycle, HooksRunInFrameOrderFromCreationToRemoval) {
    SceneObject* o = SceneObject::Create("a");
    o->AddComponent<Recorder>("a");
    EXPECT_EQ(Take(), (Lines{"a.OnCreated", "a.OnActivated"}));
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"a.OnFirstTick", "a.Tick", "a.LateTick"}));
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"a.Tick", "a.LateTick"}));
    o->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"a.OnDeactivated"}));
    Frames(1);
    EXPECT_TRUE(Take().empty());
    o->SetActive(true);
    Engine::Destroy(o);
    EXPECT_EQ(Take(), (Lines{"a.OnActivated"}));
    Frames(1);  // a destroyed object no longer ticks; it goes at the end of the frame
    EXPECT_EQ(Take(), (Lines{"a.OnDeactivated", "a.OnRemoved"}));
}

TEST_F(Lifecycle, ObjectsMadeDuringAPassStartTickingInTheNextOne) {
    auto* a = SceneObject::Create("a")->AddComponent<Recorder>("a");
    Frames(1);
    Take();
    a->onTick = [] { SceneObject::Create("b")->AddComponent<Recorder>("b"); };
    Frames(1);
    // b is created at once, inside a's Tick, yet gets neither Tick nor LateTick in this frame.
    EXPECT_EQ(Take(), (Lines{"a.Tick", "b.OnCreated", "b.OnActivated", "a.LateTick"}));
    Frames(1);
    // First ticks come ahead of the ordinary ticks, so b's stands before a.Tick although a is
    // older.
    EXPECT_EQ(Take(), (Lines{"b.OnFirstTick", "a.Tick", "b.Tick", "a.LateTick", "b.LateTick"}));
}

TEST_F(Lifecycle, DestroyDuringAPassIsDeferredAndRunsOnce) {
    SceneObject* victim = SceneObject::Create("v");
    Ref<Recorder> ref = victim->AddComponent<Recorder>("v");
    auto* killer = SceneObject::Create("k")->AddComponent<Recorder>("k");
    Frames(1);
    Take();
    killer->onTick = [&] {
        Engine::Destroy(victim);
        Engine::Destroy(victim);
        EXPECT_TRUE(ref);  // still there until the end of the frame
    };
    Frames(1);
    // v was made first and so ticks before it is destroyed; its LateTick is dropped, and the two
    // calls to Destroy give one removal.
    EXPECT_EQ(Take(), (Lines{"v.Tick", "k.Tick", "k.LateTick", "v.OnDeactivated", "v.OnRemoved"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(Engine::Find("v"), nullptr);
}

TEST_F(Lifecycle, RefToADestroyedComponentReadsEmpty) {
    SceneObject* o = SceneObject::Create("o");
    Ref<Recorder> component = o->AddComponent<Recorder>("c");
    Ref<SceneObject> object = o;
    // Destroys the component alone; its object lives on until the second Destroy below.
    Engine::Destroy(component.Get());
    Frames(1);
    EXPECT_FALSE(component);
    EXPECT_TRUE(object);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    Engine::Destroy(o);
    Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(Lifecycle, ChildrenFollowTheParentsActivity) {
    SceneObject* parent = SceneObject::Create("p");
    SceneObject* child = SceneObject::Create("c", parent);
    child->AddComponent<Recorder>("c");
    Take();
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_EQ(Take(), (Lines{"c.OnDeactivated"}));
    // The child's own flag goes off while the parent is already inactive, so nothing is reported,
    // and reactivating the parent must not wake the child.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(Take().empty());
    child->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"c.OnActivated"}));
}

TEST_F(Lifecycle, AComponentOfAnInactiveObjectIsCreatedOnFirstActivation) {
    SceneObject* o = SceneObject::Create("o");
    o->SetActive(false);
    o->AddComponent<Recorder>("c");
    EXPECT_TRUE(Take().empty());
    o->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"c.OnCreated", "c.OnActivated"}));
}

TEST_F(Lifecycle, TemplateHooksRunOnceTheWholeTreeIsBuilt) {
    // The plain journal lines mark the building steps. On an active object outside a template
    // AddComponent runs OnCreated at once; here the hooks wait until the builder returns, so the
    // child already exists when root's hooks run.
    engine::Templates::Register("test.pair", [](SceneObject& root) {
        root.AddComponent<Recorder>("root");
        journal.push_back("built root");
        SceneObject::Create("child", &root)->AddComponent<Recorder>("child");
        journal.push_back("built child");
    });
    SceneObject* made = engine::Templates::Instantiate("test.pair");
    EXPECT_EQ(Take(), (Lines{"built root", "built child", "root.OnCreated", "root.OnActivated", "child.OnCreated",
                             "child.OnActivated"}));
    EXPECT_EQ(made->TemplateName(), "test.pair");
    EXPECT_THROW(engine::Templates::Instantiate("test.missing"), std::runtime_error);
}

TEST_F(Lifecycle, ExceptionsInHooksAreLoggedAndOthersGoOn) {
    struct Throws : Component {
        void Tick() override { throw std::runtime_error("boom"); }
    };
    // Made first, so that its throwing Tick would cut off the hooks of 'good' if the exception
    // escaped.
    SceneObject::Create("bad")->AddComponent<Throws>();
    SceneObject::Create("good")->AddComponent<Recorder>("good");
    Frames(1);
    EXPECT_TRUE(Logged("boom"));
    EXPECT_EQ(Take(), (Lines{"good.OnCreated", "good.OnActivated", "good.OnFirstTick", "good.Tick", "good.LateTick"}));
}

TEST_F(Lifecycle, ReparentingKeepsWorldPlacementAndTellsBothParents) {
    struct Watch : Component {
        int changes = 0;
        void OnChildrenChanged() override { ++changes; }
    };
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    auto* wa = a->AddComponent<Watch>();
    auto* wb = b->AddComponent<Watch>();
    a->SetPosition({1, 2, 0});
    b->SetPosition({10, 0, 0});
    b->SetLocalRotation(90);
    SceneObject* c = SceneObject::Create("c", a);
    c->SetLocalPosition({1, 0, 0});
    c->SetParent(b);
    // a gains c and loses it again before this check, yet a single call is expected in total.
    EXPECT_EQ(wa->changes, 1);
    EXPECT_EQ(wb->changes, 1);
    // c starts at (1,2) + (1,0) = (2,2) and must stay there. Seen from b at (10,0) that is the
    // offset (-8,2), which turned back by 90 degrees gives the local position (2,8).
    EXPECT_NEAR(c->Position().x, 2.0f, 1e-5);
    EXPECT_NEAR(c->Position().y, 2.0f, 1e-5);
    EXPECT_NEAR(c->LocalPosition().x, 2.0f, 1e-5);
    EXPECT_NEAR(c->LocalPosition().y, 8.0f, 1e-5);
    EXPECT_EQ(Engine::Find("b/c"), c);
}

}  // namespace

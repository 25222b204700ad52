/*
 * Exercises changes to the subscriber list made from inside a dispatch, subscriptions that end
 * with their owner, and the split between listeners added from code and persistent ones. Handlers
 * record or count their calls, and the checks compare those records.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "support/EngineTest.h"

using engine::Event;
using engine::Subscription;

namespace {

TEST(EventTest, UnsubscribingDuringADispatchIsSafe) {
    Event<int> e;
    std::vector<std::string> calls;
    Subscription second;
    // Both handles are captured by reference because they are assigned after this lambda is built;
    // they hold their values by the time the event is invoked.
    Subscription first = e.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        e.Unsubscribe(first);   // itself
        e.Unsubscribe(second);  // one not yet called: it is skipped
    });
    second = e.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
    e.Subscribe([&](int v) {
        calls.push_back("third " + std::to_string(v));
        // A handler added during a dispatch waits for the next one. Invoke(2) adds another, which
        // is why 'added 2' appears once and not twice.
        e.Subscribe([&](int w) { calls.push_back("added " + std::to_string(w)); });
    });
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third 1"}));
    calls.clear();
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"third 2", "added 2"}));
}

class OwnedEvents : public testsupport::EngineTest {};

TEST_F(OwnedEvents, ASubscriptionTiedToAnOwnerGoesWithIt) {
    Event<> e;
    int calls = 0;
    auto* owner = engine::SceneObject::Create("owner");
    e.Subscribe(*owner, [&] { ++calls; });
    e.Invoke();
    engine::Engine::Destroy(owner);
    // Destroy is deferred to the end of the frame, so one frame must pass before the owner and its
    // subscription are gone.
    Frames(1);
    e.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(e.HasSubscribers());
}

TEST(BoundEventTest, ClearingFromCodeKeepsTheDesignersListeners) {
    engine::BoundEvent<> e;
    int designer = 0, code = 0;
    e.AddPersistentListener([&] { ++designer; });
    e.AddListener([&] { ++code; });
    e.RemoveAllListeners();
    e.Invoke();
    EXPECT_EQ(designer, 1);
    EXPECT_EQ(code, 0);
}

}  // namespace

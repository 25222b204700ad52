#include <gtest/gtest.h>

#include "app/Events.h"
#include "platform/core/Engine.h"
#include "support/EngineTest.h"

namespace {

class SharedEvents : public testsupport::EngineTest {};

// Objects travel as Refs: a listener that keeps one can tell when the object is gone.
TEST_F(SharedEvents, AKeptObjectArgumentReadsAsEmptyOnceDestroyed) {
    Events::SceneObjectCompareEvent swapped;
    engine::Ref<engine::SceneObject> kept;
    swapped.Subscribe(
        [&](const engine::Ref<engine::SceneObject>& a, const engine::Ref<engine::SceneObject>& b) {
            EXPECT_NE(a, b);
            kept = b;
        });
    engine::SceneObject* first = engine::SceneObject::Create("first");
    engine::SceneObject* second = engine::SceneObject::Create("second");
    swapped.Invoke(first, second);
    EXPECT_EQ(kept.Get(), second);
    engine::Engine::Destroy(second);
    Frames(1);
    EXPECT_FALSE(kept);
}

}  // namespace

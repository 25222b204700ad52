// The small scene components a designer attaches: timed removal, delayed events, a collider made solid
// later, and the JSON array file grown element by element.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/components/AddConstantForceToRigidbody.h"
#include "app/components/AutoDestroy.h"
#include "app/components/CopyPositionRigidbody.h"
#include "app/components/Enable2DCollider.h"
#include "app/components/FileManager.h"
#include "app/components/HoveringModel.h"
#include "app/components/InstantiateOnCreated.h"
#include "app/components/ItemsSpawner.h"
#include "app/components/LayerChanger.h"
#include "app/components/OnCreatedSetter.h"
#include "app/components/PreventJointStretching.h"
#include "app/components/ResetPosition.h"
#include "app/components/Rotate.h"
#include "app/components/SetParent.h"
#include "app/components/SetPosition.h"
#include "app/components/ShakeToggle.h"
#include "app/components/Spawner.h"
#include "app/components/UtilitiesRotate.h"
#include "app/components/VarsHelper.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "support/EngineTest.h"

namespace {

class SceneComponentsTest : public testsupport::EngineTest {};

TEST_F(SceneComponentsTest, AutoDestroyRemovesAtOnceOrShrinksForASecondFirst) {
    for (bool smallFirst : {false, true}) {
        SCOPED_TRACE(smallFirst);
        // Both passes run inside one test body, so the engine is reset by hand before each.
        engine::Engine::Reset();
        auto* object = engine::SceneObject::Create("Coin");
        // The Ref turns false once the object is destroyed, so it can be tested after the point
        // where the raw pointer dangles.
        engine::Ref<engine::SceneObject> ref = object;
        auto* component = object->AddComponent<AutoDestroy>();
        component->smallFirst = smallFirst;
        // At 60 frames a second, 55 frames are about 0.92 s. The ten after it reach 1.08 s, where
        // the plain case is gone and the other has begun to shrink, and 60 more reach 2.08 s, past
        // the second spent shrinking.
        Frames(55);  // just before 1 s
        EXPECT_TRUE(ref);
        EXPECT_EQ(ref->LocalScale().x, 1.0f);
        Frames(10);
        EXPECT_EQ(static_cast<bool>(ref), smallFirst);
        if (smallFirst) {
            EXPECT_LT(ref->LocalScale().x, 1.0f);
            Frames(60);
            EXPECT_FALSE(ref);
        }
    }
}

TEST_F(SceneComponentsTest, OnCreatedSetterRaisesItsEventAfterItsFrames) {
    for (int delay : {0, 2}) {
        SCOPED_TRACE(delay);
        int raised = 0;
        auto* object = engine::SceneObject::Create("Setter");
        // The object stays inactive until the delay and the listener are set, because activation
        // is what starts the component. With delay 0 the event is raised inside SetActive(true),
        // before any frame runs.
        object->SetActive(false);
        auto* setter = object->AddComponent<OnCreatedSetter>();
        setter->frameDelay = delay;
        setter->onCreatedEvent.AddPersistentListener([&] { ++raised; });
        object->SetActive(true);
        EXPECT_EQ(raised, delay == 0 ? 1 : 0);
        Frames(delay);
        EXPECT_EQ(raised, 1);
        // More frames after the event show that it is raised once and not on every later frame.
        Frames(3);
        EXPECT_EQ(raised, 1);
    }
}

TEST_F(SceneComponentsTest, Enable2DColliderMakesTheColliderSolidLater) {
    auto* object = engine::SceneObject::Create("Glue");
    object->SetActive(false);
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    object->AddComponent<Enable2DCollider>();
    object->SetActive(true);
    // The switch has to fall between 25 frames (about 0.42 s) and 35 frames (about 0.58 s) after
    // activation.
    Frames(25);
    EXPECT_TRUE(box->IsTrigger());
    Frames(10);
    EXPECT_FALSE(box->IsTrigger());
}

TEST_F(SceneComponentsTest, HoveringAndHeldPositionsFollowTheirRule) {
    auto* object = engine::SceneObject::Create("Ghost");
    object->SetLocalPosition({1, 2, 0});
    auto* hover = object->AddComponent<HoveringModel>();
    Frames(60);  // a quarter period of 0.25 Hz: the top of the wave
    EXPECT_NEAR(object->Position().y, 2.0f + hover->amplitude, 1e-3f);

    auto* anchor = engine::SceneObject::Create("Anchor");
    anchor->SetPosition({5, 0, 0});
    auto* held = engine::SceneObject::Create("Held");
    held->SetPosition({6, 1, 0});
    held->SetActive(false);
    auto* reset = held->AddComponent<Utilities::General::ResetPosition>();
    reset->positionType = Utilities::General::ResetPosition::PositionType::FromOtherTransform;
    reset->otherTransform = anchor;
    // Activation records where the object stands relative to the anchor, so the anchor must still
    // be at (5, 0, 0) here. The offset is (6, 1, 0) - (5, 0, 0) = (1, 1, 0), and with the anchor
    // moved to (0, 3, 0) the object belongs at (1, 4, 0). It is no child of the anchor, so only
    // the component moves it.
    held->SetActive(true);
    anchor->SetPosition({0, 3, 0});
    Frames(1);
    EXPECT_EQ(held->Position(), glm::vec3(1, 4, 0));  // kept at its place in the anchor's space
}

TEST_F(SceneComponentsTest, JsonArrayFileGrowsOneElementAtATime) {
    engine::Application::SetResourcesPath(DataDir());
    FileManager::WriteJSONArrayElement("shots.json", "shots", nlohmann::json{{"x", 1}});
    FileManager::WriteJSONArrayElement("shots.json", "shots", nlohmann::json{{"x", 2}});
    // A null value must add neither an element nor a separating comma; the exact text below would
    // show either.
    FileManager::WriteJSONArrayElement("shots.json", "shots", nlohmann::json());  // nothing
    const auto text = FileManager::Read("shots.json");
    ASSERT_TRUE(text);
    // Each added element goes in before the closing bracket, with a comma after the one already
    // there. The text check fixes the layout, and the parse after it shows that the result is
    // valid JSON at this stage too.
    EXPECT_EQ(*text, "{\"shots\": [\n\t{\"x\":1},\n\t{\"x\":2}\n]}");
    EXPECT_EQ(nlohmann::json::parse(*text)["shots"].size(), 2u);
    // Writing a complete array replaces the file, so the two earlier elements are gone.
    FileManager::WriteCompleteJSONArray("shots.json", "shots", {nlohmann::json(3)});
    EXPECT_EQ(*FileManager::Read("shots.json"), "{\"shots\": [\n\t3\n]}");
    EXPECT_FALSE(FileManager::Read("missing.json"));
    // The path is set through a static call and outlasts this test, so it is put back for the
    // tests that follow.
    engine::Application::SetResourcesPath(TUSKVALE_RESOURCES_DIR);
}

}  // namespace

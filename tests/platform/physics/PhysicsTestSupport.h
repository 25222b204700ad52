/*
 * Builds small physics scenes and logs what the engine reports about them. The fixture resets the
 * global layer matrix and gravity before each test, and its helpers place boxes with or without a
 * Rigidbody2D. A test adds a Recorder to an object, runs frames, and then reads the entries in the
 * order they arrived, directly or through Count.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/EngineTest.h"

namespace physicstest {

// Writes down every contact and overlap hook its object receives.
struct Recorder : engine::Component {
    struct Entry {
        std::string what;  // "contact+", "contact-", "overlap+", "overlap-"
        std::string other;
        // Filled for "contact+" alone; in the other three kinds this and the two vectors below
        // stay zero, which means not recorded rather than a hit at the origin.
        glm::vec2 point{0.0f};
        glm::vec2 normal{0.0f};
        glm::vec2 ownPosition{0.0f};
    };
    std::vector<Entry> entries;
    bool deactivateOnContact = false;

    void OnContactBegin(const engine::Collision2D& c) override {
        // The entry goes in before any deactivation, so the contact that switches the object off
        // is still counted. The other object's name is stored as a string of its own and stays
        // readable after that object is destroyed.
        entries.push_back({"contact+", c.collider->Owner().Name(), c.GetContact(0).point,
                           c.GetContact(0).normal, glm::vec2(Owner().Position())});
        if (deactivateOnContact) Owner().SetActive(false);
    }
    void OnContactEnd(const engine::Collision2D& c) override {
        entries.push_back({"contact-", c.collider->Owner().Name()});
    }
    void OnOverlapBegin(engine::Collider2D& other) override {
        entries.push_back({"overlap+", other.Owner().Name()});
    }
    void OnOverlapEnd(engine::Collider2D& other) override {
        entries.push_back({"overlap-", other.Owner().Name()});
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (auto& e : entries)
            n += e.what == what ? 1 : 0;
        return n;
    }
};

class PhysicsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Physics2D::ResetLayerCollisions();
        engine::Physics2D::SetGravity({0.0f, -9.81f});
    }
    // There is no Rigidbody2D here, so the object itself is returned; DynamicBox returns the body,
    // whose object is reached through Owner().
    static engine::SceneObject* StaticBox(const std::string& name, glm::vec2 position, glm::vec2 size,
                                          float rotation = 0.0f) {
        auto* o = engine::SceneObject::Create(name);
        o->SetPosition({position, 0.0f});
        o->SetRotation(rotation);
        o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return o;
    }
    static engine::Rigidbody2D* DynamicBox(const std::string& name, glm::vec2 position, glm::vec2 size) {
        auto* o = engine::SceneObject::Create(name);
        o->SetPosition({position, 0.0f});
        auto* rb = o->AddComponent<engine::Rigidbody2D>();
        o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return rb;
    }
};

}  // namespace physicstest

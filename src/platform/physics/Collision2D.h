#pragma once
#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/Ref.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// One point of a contact, in world units. The normal points away from the other collider, towards the
// collider that receives the report.
struct ContactPoint2D {
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    float separation = 0.0f;
};

// What OnContactBegin / OnContactEnd receive: the other collider first, then the receiver's own, and
// the contact points as they were when the contact began (an end report carries none).
struct Collision2D {
    Ref<Collider2D> collider;       // the other one
    Ref<Collider2D> otherCollider;  // the receiver's own
    Ref<Rigidbody2D> rigidbody;     // of the other collider, when it has one
    Ref<Rigidbody2D> otherRigidbody;
    glm::vec2 relativeVelocity{0.0f};  // the other's velocity minus the receiver's, at the contact
    int contactCount = 0;
    std::array<ContactPoint2D, 2> contacts{};

    const ContactPoint2D& GetContact(int index) const { return contacts[static_cast<size_t>(index)]; }
};

}  // namespace engine

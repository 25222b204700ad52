#pragma once
#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

// The outline of a collider in its object's space, before the object's transform.
struct ColliderShape2D {
    enum class Kind { Box, Circle, Capsule };
    Kind kind = Kind::Box;
    glm::vec2 offset{0.0f};
    glm::vec2 size{1.0f};  // box and capsule
    float radius = 0.5f;   // circle
    bool vertical = true;  // capsule: the long side runs along y
};

// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its object or above it;
// without one it is static and follows its object's transform. A trigger reports overlaps
// (OnOverlapBegin/End) and stops nothing; a solid collider reports contacts (OnContactBegin/End) to the
// components of its object and of its body's object, after the physics step.
class Collider2D : public Component {
public:
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    glm::vec2 Offset() const { return offset_; }
    void SetOffset(glm::vec2 offset);
    const PhysicsMaterial2D& Material() const { return material_; }
    void SetMaterial(PhysicsMaterial2D material);
    float Density() const { return density_; }
    void SetDensity(float density);
    // Colliders that share a negative group never touch each other; a shared positive group always does.
    int CollisionGroup() const { return collisionGroup_; }
    void SetCollisionGroup(int group);
    // A collider that pushes no bodies still reports its contacts, but its contacts with dynamic bodies
    // are not solved: a bullet hits a character without shoving it off its platform, while walls and
    // other static or kinematic colliders still stop it (a ricochet bullet bounces on).
    bool PushesBodies() const { return pushesBodies_; }
    void SetPushesBodies(bool pushes) { pushesBodies_ = pushes; }

    // The exact world extent of the outline at the object's current transform.
    Bounds GetBounds() const;
    // Whether the world point lies inside the outline (edges included).
    bool OverlapPoint(glm::vec2 point) const;
    // The body this collider moves with, if any.
    Rigidbody2D* AttachedRigidbody() const;

    virtual ColliderShape2D Shape() const = 0;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnRemoved() override;

protected:
    void MarkShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    bool isTrigger_ = false;
    glm::vec2 offset_{0.0f};
    PhysicsMaterial2D material_;
    float density_ = 1.0f;
    int collisionGroup_ = 0;
    bool pushesBodies_ = true;

    // Kept by the physics world.
    Ref<Rigidbody2D> attached_;
    b2Body* ownBody_ = nullptr;  // the static body of a collider without a Rigidbody2D
    std::array<b2Fixture*, 3> fixtures_{};
    int fixtureCount_ = 0;
    glm::mat3 builtPose_{0.0f};        // the collider-to-body transform the fixtures were built with
    glm::vec3 ownBodyPosition_{0.0f};  // where the own static body was last placed
    float ownBodyRotation_ = 0.0f;
    int builtLayer_ = -1;
    bool shapeDirty_ = true;
    uint64_t syncedStamp_ = 0;  // the transform clock at its last sync (0: never)
    bool registered_ = false;
};

}  // namespace engine

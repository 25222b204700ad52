/*
 * Ties a collider to the physics world and answers geometric questions about it. Trigger and
 * material changes go straight into the fixtures already built, while offset and density changes
 * mark the shape as dirty and notify the world. GetBounds and OverlapPoint use Shape and the
 * object's current transform rather than the Box2D fixtures, so they do not depend on a sync.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/ShapeGeometry.h"

namespace engine {

using physics::Apply;
using physics::ScaleOf;

void Collider2D::OnActivated() {
    PhysicsWorld::AddCollider(*this);
}
void Collider2D::OnDeactivated() {
    PhysicsWorld::RemoveCollider(*this);
}
void Collider2D::OnRemoved() {
    PhysicsWorld::RemoveCollider(*this);
}

void Collider2D::MarkShapeChanged() {
    shapeDirty_ = true;
    PhysicsWorld::MarkChanged();
}

void Collider2D::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    // With no fixtures built the loop does nothing and only the field records the choice.
    for (int i = 0; i < fixtureCount_; ++i)
        fixtures_[static_cast<size_t>(i)]->SetSensor(trigger);
}

void Collider2D::SetOffset(glm::vec2 offset) {
    offset_ = offset;
    MarkShapeChanged();
}

void Collider2D::SetMaterial(PhysicsMaterial2D material) {
    material_ = material;
    for (int i = 0; i < fixtureCount_; ++i) {
        // Box2D mixes friction and restitution when a contact is created, so contacts that already
        // exist keep their old values.
        fixtures_[static_cast<size_t>(i)]->SetFriction(material.friction);
        fixtures_[static_cast<size_t>(i)]->SetRestitution(material.bounciness);
    }
}

void Collider2D::SetDensity(float density) {
    density_ = density;
    // Takes the rebuild path because a new density on a Box2D fixture does not by itself update
    // the body's mass.
    MarkShapeChanged();
}

void Collider2D::SetCollisionGroup(int group) {
    collisionGroup_ = group;
    PhysicsWorld::Refilter(*this);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    for (const SceneObject* o = &Owner(); o; o = o->Parent()) {
        // The nearest Rigidbody2D ends the search even when it is inactive: the result is then
        // null, not a body further up.
        if (auto* rb = o->GetComponent<Rigidbody2D>()) return rb->IsActiveAndEnabled() ? rb : nullptr;
    }
    return nullptr;
}

Bounds Collider2D::GetBounds() const {
    const glm::mat3 m = physics::To2D(Owner().LocalToWorld());
    const ColliderShape2D s = Shape();
    auto circle = [&](glm::vec2 centre, float radius) {
        const glm::vec2 c = Apply(m, centre);
        const float r = radius * ScaleOf(m);
        return Bounds{c, glm::vec2(r)};
    };
    switch (s.kind) {
        case ColliderShape2D::Kind::Box: {
            const glm::vec2 h = s.size * 0.5f;
            // Starts as a zero-size box at the first corner, so that the world origin is not drawn
            // in. All four corners are needed because of rotation: a 2 by 2 box turned by 45
            // degrees has extents of about 1.41.
            Bounds b{Apply(m, s.offset + glm::vec2(-h.x, -h.y)), glm::vec2(0.0f)};
            b.Encapsulate(Apply(m, s.offset + glm::vec2(h.x, -h.y)));
            b.Encapsulate(Apply(m, s.offset + glm::vec2(h.x, h.y)));
            b.Encapsulate(Apply(m, s.offset + glm::vec2(-h.x, h.y)));
            return b;
        }
        case ColliderShape2D::Kind::Circle:
            return circle(s.offset, s.radius);
        case ColliderShape2D::Kind::Capsule: {
            const physics::CapsuleParts parts = physics::SplitCapsule(s);
            Bounds b = circle(parts.a, parts.radius);
            const Bounds other = circle(parts.b, parts.radius);
            // A box around both end circles also holds the straight part between them.
            b.Encapsulate(other.Min());
            b.Encapsulate(other.Max());
            return b;
        }
    }
    return {};
}

bool Collider2D::OverlapPoint(glm::vec2 point) const {
    const glm::mat3 m = physics::To2D(Owner().LocalToWorld());
    const ColliderShape2D s = Shape();
    switch (s.kind) {
        case ColliderShape2D::Kind::Box: {
            // Taking the point into the object's space makes the box axis-aligned again, so its
            // unscaled half size can be compared directly.
            const glm::mat3 inverse = glm::inverse(m);
            const glm::vec2 local = Apply(inverse, point) - s.offset;
            const glm::vec2 h = s.size * 0.5f;
            return std::abs(local.x) <= h.x && std::abs(local.y) <= h.y;
        }
        case ColliderShape2D::Kind::Circle:
            return glm::length(point - Apply(m, s.offset)) <= s.radius * ScaleOf(m);
        case ColliderShape2D::Kind::Capsule: {
            const physics::CapsuleParts parts = physics::SplitCapsule(s);
            return physics::DistanceToSegment(point, Apply(m, parts.a), Apply(m, parts.b)) <=
                   parts.radius * ScaleOf(m);
        }
    }
    return false;
}

}  // namespace engine

/*
 * Supplies a circle outline in the object's own space; the radius is kept unscaled, and the base
 * class multiplies it by the transform's scale in its tests.
 */
#pragma once
#include "platform/physics/Collider2D.h"

namespace engine {

// A circle of `Radius` around the offset.
class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        MarkShapeChanged();
    }
    ColliderShape2D Shape() const override {
        ColliderShape2D s;
        s.kind = ColliderShape2D::Kind::Circle;
        s.offset = Offset();
        s.radius = radius_;
        return s;
    }

private:
    float radius_ = 0.5f;
};

}  // namespace engine

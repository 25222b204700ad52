#pragma once
#include "platform/physics/Collider2D.h"

namespace engine {

// A rectangle of `Size` with round ends along its long side (`Vertical`: the ends are at the top and
// the bottom); as tall as it is wide it is a circle.
class CapsuleCollider2D : public Collider2D {
public:
    glm::vec2 Size() const { return size_; }
    void SetSize(glm::vec2 size) {
        size_ = size;
        MarkShapeChanged();
    }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool vertical) {
        vertical_ = vertical;
        MarkShapeChanged();
    }
    ColliderShape2D Shape() const override {
        ColliderShape2D s;
        s.kind = ColliderShape2D::Kind::Capsule;
        s.offset = Offset();
        s.size = size_;
        s.vertical = vertical_;
        return s;
    }

private:
    glm::vec2 size_{0.5f, 1.0f};
    bool vertical_ = true;
};

}  // namespace engine

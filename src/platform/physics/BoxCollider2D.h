/*
 * Supplies a box outline in the object's own space; the base class reads it through Shape for
 * bounds and point tests and applies the object's transform itself.
 */
#pragma once
#include "platform/physics/Collider2D.h"

namespace engine {

// A rectangle of `Size` centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    glm::vec2 Size() const { return size_; }
    void SetSize(glm::vec2 size) {
        size_ = size;
        MarkShapeChanged();
    }
    ColliderShape2D Shape() const override {
        ColliderShape2D s;
        s.kind = ColliderShape2D::Kind::Box;
        s.offset = Offset();
        s.size = size_;
        return s;
    }

private:
    glm::vec2 size_{1.0f, 1.0f};
};

}  // namespace engine

/*
 * Creates and destroys scene objects, draws random values without repeats, wraps indices, and
 * handles layers and box corners. Both draws share DrawOtherThan, which writes each new value into
 * the caller's variable so that the next call can avoid it. The mask form of SetLayerRecursively
 * picks one layer and leaves the walk down the children to the integer form.
 */
#include "app/Helper.h"

#include <bit>
#include <cmath>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"

namespace Utilities {

engine::SceneObject* Helper::CreateChild(engine::SceneObject* parent, std::string name,
                                         const engine::Template& templ) {
    engine::SceneObject* child = templ.Name().empty() ? engine::SceneObject::Create(name, parent)
                                                      : engine::Templates::Instantiate(templ, parent);
    child->SetParent(parent, false);
    // Overwrites the template's own scale, position and rotation, so a child made either way
    // starts at its parent's origin.
    child->SetLocalScale(glm::vec3(1.0f));
    child->SetLocalPosition(glm::vec3(0.0f));
    child->SetLocalRotation(0.0f);
    child->SetName(std::move(name));
    return child;
}

namespace {
// Draws until the value differs from `old`, then remembers it there.
template <class V, class Draw>
V DrawOtherThan(V& old, Draw draw) {
    V value = draw();
    // Ends only when the draw can give something other than the old value, so callers must turn
    // away ranges that are too narrow first.
    while (value == old)
        value = draw();
    old = value;
    return value;
}
}  // namespace

int Helper::GetRandomNoReapiting(int& old, int min, int max) {
    // The difference is taken in 64 bits because max - min can overflow an int. This early return
    // leaves the remembered value unchanged.
    if (static_cast<int64_t>(max) - min < 2) return min;
    return DrawOtherThan(old, [&] { return engine::Random::Range(min, max); });
}

float Helper::GetRandomNoReapiting(float& old, float min, float max) {
    if (max - min <= 1.0f) return std::fabs(max - min);
    return DrawOtherThan(old, [&] { return engine::Random::Range(min, max); });
}

int Helper::FullCircular(int currentId, int length) {
    // A zero length would divide by zero below. With length 5, id -1 gives 4 and id 5 gives 0;
    // adding the length once covers ids down to -length.
    if (length == 0) return -1;
    // In 64 bits, so ids near the int limits cannot overflow the sum.
    return static_cast<int>((static_cast<int64_t>(currentId) + length) % length);
}

float Helper::FullCircular(float currentId, float length) {
    if (length == 0.0f) return -1.0f;
    return std::fmod(currentId + length, length);
}

void Helper::Destroy(engine::SceneObject* object) {
    engine::Engine::Destroy(object);
}

void Helper::DestroyAllChildren(engine::SceneObject& transform) {
    for (size_t i = 0; i < transform.ChildCount(); ++i)
        engine::Engine::Destroy(transform.Child(i));
}

bool Helper::LayerIsInMask(int layer, int mask) {
    // Shifting a 32-bit value by a negative count or by more than 31 is undefined. Mask 5, binary
    // 101, holds layers 0 and 2.
    if (layer < 0 || layer > 31) return false;
    return (static_cast<uint32_t>(mask) >> layer) & 1u;
}

void Helper::SetLayerRecursively(engine::SceneObject& object, int layerNumber) {
    object.SetLayer(layerNumber);
    for (size_t i = 0; i < object.ChildCount(); ++i)
        SetLayerRecursively(*object.Child(i), layerNumber);
}

void Helper::SetLayerRecursively(engine::SceneObject& object, LayerMask mask) {
    // An empty mask has a bit width of 0, which would give layer -1 below.
    if (mask.value == 0) return;
    // The highest set bit names the layer: mask 10, binary 1010, has width 4 and gives layer 3.
    SetLayerRecursively(object, static_cast<int>(std::bit_width(mask.value)) - 1);
}

std::array<glm::vec3, 4> Helper::GetVerticesFromCollider2D(engine::BoxCollider2D& collider, bool, float) {
    engine::SceneObject& object = collider.Owner();
    const float rotation = object.Rotation();
    // The box's own extents are read with the object unrotated.
    object.SetRotation(0.0f);
    const engine::Bounds bounds = collider.GetBounds();
    const glm::vec3 position = object.Position();
    object.SetRotation(rotation);
    const float r = glm::radians(rotation);
    const float c = std::cos(r), s = std::sin(r);
    // Taking the position away makes the corners turn about the object's own position; they are
    // returned relative to it, not in world space.
    const glm::vec2 centre = bounds.center - glm::vec2(position);
    const glm::vec2 e = bounds.extents;
    // Counter-clockwise from the upper right, before the rotation is applied.
    const glm::vec2 corners[4] = {{e.x, e.y}, {-e.x, e.y}, {-e.x, -e.y}, {e.x, -e.y}};
    std::array<glm::vec3, 4> out;
    for (size_t i = 0; i < 4; ++i) {
        const glm::vec2 p = centre + corners[i];
        // Standard counter-clockwise rotation: at 90 degrees the point (1, 0) becomes (0, 1).
        out[i] = {c * p.x - s * p.y, s * p.x + c * p.y, 0.0f};
    }
    return out;
}

}  // namespace Utilities

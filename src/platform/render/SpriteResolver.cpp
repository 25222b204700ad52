/*
 * Copies the chosen library sprite's shape, size, offset and colour onto the object's
 * ShapeRenderer; the pair is remembered even when nothing can be shown, so GetLabel may name a
 * sprite that isn't displayed.
 */
#include "platform/render/SpriteResolver.h"

#include "platform/core/SceneObject.h"

namespace engine {

void SpriteResolver::SetCategoryAndLabel(const std::string& category, const std::string& label) {
    category_ = category;
    label_ = label;
    Resolve();
}

void SpriteResolver::Resolve() {
    if (!library) return;
    const ShapeSprite* sprite = library->Get(category_, label_);
    ShapeRenderer* shape = Owner().GetComponent<ShapeRenderer>();
    if (!sprite || !shape) return;
    shape->shape = sprite->shape;
    shape->size = sprite->size;
    shape->offset = sprite->offset;
    shape->color = sprite->color;
}

}  // namespace engine

/*
 * Copies mat1 and mat2 at creation, shows the first, and later hands the renderer one or the
 * other.
 */
#include "app/components/MaterialShaderChanger.h"

#include "platform/core/SceneObject.h"

namespace {
std::shared_ptr<engine::Material> CopyOf(const std::shared_ptr<engine::Material>& material) {
    // A null material stays null, and the checks before SetMaterial then leave the sprite's look
    // as it is.
    return material ? std::make_shared<engine::Material>(*material) : nullptr;
}
}  // namespace

void MaterialShaderChanger::OnCreated() {
    if (sprite) mat = CopyOf(sprite->GetMaterial());
    sprite = Owner().GetComponent<engine::ShapeRenderer>();
    mat1 = CopyOf(mat1);
    mat2 = CopyOf(mat2);
    if (sprite && mat1) sprite->SetMaterial(mat1);
}

void MaterialShaderChanger::SetShader(int id) {
    const std::shared_ptr<engine::Material>& shown = id == 0 ? mat1 : mat2;
    if (sprite && shown) sprite->SetMaterial(shown);
}

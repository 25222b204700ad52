#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/ShapeRenderer.h"

// Switches a sprite between two looks (SetShader 0 or 1). The materials it is given are shared assets;
// it works on copies of its own, so changing one sprite's look never changes another's.
class MaterialShaderChanger : public engine::Component {
public:
    std::shared_ptr<engine::Material> mat, mat1, mat2;
    std::string s1, s2;  // shaders, for the editor
    engine::Ref<engine::ShapeRenderer> sprite;

    void OnCreated() override;
    // The sprite shows mat1 for 0 and mat2 for any other id.
    void SetShader(int id);
};

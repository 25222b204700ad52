#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace engine {

class IRenderer;
class Camera;

// A coloured shape drawn in the world at its object's transform: the sprites of this game.
class ShapeRenderer : public Component {
public:
    enum class Shape { Rectangle, Circle, Capsule, Polyline };
    Shape shape = Shape::Rectangle;
    glm::vec2 size{1.0f, 1.0f};   // world units before the object's scale (a circle's diameter is size.x)
    glm::vec2 offset{0.0f, 0.0f};  // local
    Color color = Color::White();
    int sortingOrder = 0;
    float lineWidth = 0.05f;           // Polyline, world units
    std::vector<glm::vec2> points;      // Polyline, local (or world when worldSpace)
    bool worldSpace = false;            // Polyline points are world points
    bool taper = false;                 // Polyline: width and alpha fall off from the first point to the last
    Color dissolveEdge = Color::FromHex("#ffc870");  // the glow along a dissolve's edge
    // Part of the backdrop: drawn once into a kept picture with every other such shape (beneath all
    // the others), and again only when one of them or the view changes.
    bool cached = false;
    // Shadow settings of a lit renderer; the shapes renderer draws no shadows and only keeps them.
    bool castShadows = false;
    bool receiveShadows = false;

    static constexpr const char* kDefaultShader = Material::kDefaultShader;

    // The material shown: its own, made on first use, unless SetMaterial gave it another (which it then
    // shares with whoever holds that one).
    const std::shared_ptr<Material>& GetMaterial();
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    const std::string& Shader() const;
    void SetShader(std::string shader) { GetMaterial()->shader = std::move(shader); }
    // The material's float properties. "_Fade" below 1 dissolves the shape along a noise edge (a
    // polyline fades out instead).
    void SetFloat(const std::string& name, float value) { GetMaterial()->SetFloat(name, value); }
    float GetFloat(const std::string& name, float fallback = 0.0f) const {
        return material_ ? material_->GetFloat(name, fallback) : fallback;
    }
    bool HasFloat(const std::string& name) const { return material_ && material_->HasFloat(name); }

    void OnActivated() override;
    void OnDeactivated() override;
    void Draw(IRenderer& renderer, const Camera& camera) const;

    static const std::vector<ShapeRenderer*>& Visible();
    // The colour adjustment of the frame's shapes: 0 draws them as they are, 1 pulls every colour away
    // from its grey by two and a half times (the screen effect's flash). Set by the render system.
    static void SetSaturation(float saturation) { saturation_ = saturation; }
    static Color Saturated(Color c, float saturation);

private:
    // The shape's convex outline in local space (offset included); the count of points, 0 for a polyline.
    int Outline(glm::vec2* out) const;

    static inline float saturation_ = 0.0f;
    std::shared_ptr<Material> material_;  // none: the default sprite material, no properties
    uint64_t order_ = 0;
    friend class RenderSystem;
};

}  // namespace engine

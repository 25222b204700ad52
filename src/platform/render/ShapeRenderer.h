#pragma once
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"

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
    std::string shader = kDefaultShader;
    Color dissolveEdge = Color::FromHex("#ffc870");  // the glow along a dissolve's edge
    // Part of the backdrop: drawn once into a kept picture with every other such shape (beneath all
    // the others), and again only when one of them or the view changes.
    bool cached = false;

    static constexpr const char* kDefaultShader = "Sprites/Default";

    // Material float properties ("_Fade" and the like). "_Fade" below 1 dissolves the shape along a
    // noise edge (a polyline fades out instead).
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    bool HasFloat(const std::string& name) const { return floats_.count(name) > 0; }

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
    std::map<std::string, float> floats_;
    uint64_t order_ = 0;
    friend class RenderSystem;
};

}  // namespace engine

/*
 * Keeps the list of active shapes and draws each one through the camera as polygons, circles and
 * lines. The frame renderer takes the shapes from Visible, sorts them and calls Draw on each. Draw
 * settles the colour and the fade first: a partly faded shape with an outline goes to Dissolve,
 * the others are drawn directly. Outline and Draw both work from the same size and offset in local
 * space, so changes to a shape's geometry belong in both.
 */
#include "platform/render/ShapeRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Dissolve.h"
#include "platform/render/IRenderer.h"

namespace engine {

namespace {
std::vector<ShapeRenderer*>& List() {
    static std::vector<ShapeRenderer*> list;
    return list;
}
uint64_t nextOrder = 0;
}  // namespace

const std::vector<ShapeRenderer*>& ShapeRenderer::Visible() {
    return List();
}

void ShapeRenderer::OnActivated() {
    // Breaks ties between shapes of equal sortingOrder when the frame is sorted. Each activation
    // takes a new number, so a shape switched off and on again moves above its equals.
    order_ = nextOrder++;
    List().push_back(this);
}

void ShapeRenderer::OnDeactivated() {
    std::erase(List(), this);
}

const std::shared_ptr<Material>& ShapeRenderer::GetMaterial() {
    // The material is made on first request, so shapes that never ask for one carry none.
    if (!material_) material_ = std::make_shared<Material>();
    return material_;
}

const std::string& ShapeRenderer::Shader() const {
    // Static because a reference to it is returned, which must outlive the call.
    static const std::string fallback = kDefaultShader;
    return material_ ? material_->shader : fallback;
}

Color ShapeRenderer::Saturated(Color c, float saturation) {
    const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    const float gain = 1.0f + 1.5f * std::clamp(saturation, 0.0f, 1.0f);
    auto push = [&](float v) { return std::clamp(grey + (v - grey) * gain, 0.0f, 1.0f); };
    return {push(c.r), push(c.g), push(c.b), c.a};
}

// Writes the shape's border in local space, offset included, and returns the number of points. The
// buffer must have room for 26, the capsule's count. A return of 0 means the shape has no area to
// outline.
int ShapeRenderer::Outline(glm::vec2* out) const {
    constexpr float kPi = 3.14159265f;
    switch (shape) {
        case Shape::Rectangle: {
            const glm::vec2 h = size * 0.5f;
            out[0] = offset + glm::vec2(-h.x, -h.y);
            out[1] = offset + glm::vec2(h.x, -h.y);
            out[2] = offset + glm::vec2(h.x, h.y);
            out[3] = offset + glm::vec2(-h.x, h.y);
            return 4;
        }
        case Shape::Circle:
            for (int i = 0; i < 24; ++i) {
                // Steps of 15 degrees; the point at 360 is left out since it would repeat the
                // first. Only size.x counts for a circle.
                const float a = 2.0f * kPi * static_cast<float>(i) / 24.0f;
                out[i] = offset + glm::vec2(std::cos(a), std::sin(a)) * size.x * 0.5f;
            }
            return 24;
        case Shape::Capsule: {
            // Two half circles of 13 points each, around the ends of the longer side.
            const bool vertical = size.y >= size.x;
            const float radius = (vertical ? size.x : size.y) * 0.5f;
            const float half = (vertical ? size.y : size.x) * 0.5f - radius;
            const glm::vec2 axis = vertical ? glm::vec2(0, 1) : glm::vec2(1, 0);
            // The first half circle must face the end at +half: angles 0 to 180 degrees for the
            // upper end, -90 to 90 for the right one. The second pass adds 180 degrees for the
            // opposite end, which keeps the points in order around the border.
            const float start = vertical ? 0.0f : -kPi * 0.5f;
            int n = 0;
            for (int end = 0; end < 2; ++end) {
                const glm::vec2 centre = offset + axis * (end == 0 ? half : -half);
                for (int i = 0; i <= 12; ++i) {
                    const float a = start + kPi * (static_cast<float>(end) + static_cast<float>(i) / 12.0f);
                    out[n++] = centre + glm::vec2(std::cos(a), std::sin(a)) * radius;
                }
            }
            return n;
        }
        case Shape::Polyline:
            return 0;
    }
    return 0;
}

void ShapeRenderer::Draw(IRenderer& renderer, const Camera& camera) const {
    Color c = saturation_ > 0.0f ? Saturated(color, saturation_) : color;
    const float fade = std::clamp(GetFloat("_Fade", 1.0f), 0.0f, 1.0f);
    // Nothing would show, so the transform work is skipped.
    if (c.a <= 0.0f || fade <= 0.0f) return;
    const SceneObject& o = Owner();
    const glm::mat4 m = o.LocalToWorld();
    auto toScreen = [&](glm::vec2 local) {
        return camera.WorldToScreenPoint(glm::vec3(m * glm::vec4(local + offset, 0.0f, 1.0f)));
    };
    if (fade < 1.0f) {
        glm::vec2 outline[Dissolve::kMaxOutline];
        if (const int count = Outline(outline)) {
            Dissolve::Draw(renderer, outline, count, fade, c, dissolveEdge, static_cast<float>(sortingOrder),
                           [&](glm::vec2 local) {
                               // Outline has already added the offset, so this mapping leaves it
                               // out, unlike toScreen.
                               return camera.WorldToScreenPoint(glm::vec3(m * glm::vec4(local, 0.0f, 1.0f)));
                           });
            return;
        }
        // Reached when Outline gave no points, as for a polyline: it fades by alpha instead of
        // dissolving.
        c.a *= fade;
    }
    const float ppu = camera.PixelsPerUnit();
    const glm::vec3 scale = o.LossyScale();
    switch (shape) {
        case Shape::Rectangle: {
            const glm::vec2 h = size * 0.5f;
            const glm::vec2 quad[4] = {toScreen({-h.x, -h.y}), toScreen({h.x, -h.y}), toScreen({h.x, h.y}),
                                       toScreen({-h.x, h.y})};
            renderer.FillPolygon(quad, 4, c);
            break;
        }
        case Shape::Circle:
            // The radius follows the x scale alone, so the circle stays round under uneven
            // scaling. abs keeps it positive on a mirrored object.
            renderer.FillCircle(toScreen({0, 0}), size.x * 0.5f * std::abs(scale.x) * ppu, c);
            break;
        case Shape::Capsule: {
            // A box between two end circles along the longer side.
            const bool vertical = size.y >= size.x;
            const float radius = (vertical ? size.x : size.y) * 0.5f;
            // Half the length of the straight part: a size of 1 by 3 gives radius 0.5 and half 1.
            // With equal sides it is 0 and the two circles coincide.
            const float half = (vertical ? size.y : size.x) * 0.5f - radius;
            const glm::vec2 a = vertical ? glm::vec2(0, -half) : glm::vec2(-half, 0);
            const glm::vec2 b = vertical ? glm::vec2(0, half) : glm::vec2(half, 0);
            const glm::vec2 side = vertical ? glm::vec2(radius, 0) : glm::vec2(0, radius);
            const glm::vec2 quad[4] = {toScreen(a - side), toScreen(a + side), toScreen(b + side),
                                       toScreen(b - side)};
            renderer.FillPolygon(quad, 4, c);
            // Scaled by the axis across the capsule, so that the end circles match the width of
            // the box.
            const float r = radius * std::abs(vertical ? scale.x : scale.y) * ppu;
            renderer.FillCircle(toScreen(a), r, c);
            renderer.FillCircle(toScreen(b), r, c);
            break;
        }
        case Shape::Polyline:
            // Starts at the second point, so a list of none or one draws nothing.
            for (size_t i = 1; i < points.size(); ++i) {
                // World-space points skip both the object's transform and the offset.
                const glm::vec2 from =
                    worldSpace ? camera.WorldToScreenPoint({points[i - 1], 0}) : toScreen(points[i - 1]);
                const glm::vec2 to =
                    worldSpace ? camera.WorldToScreenPoint({points[i], 0}) : toScreen(points[i]);
                if (!taper) {
                    renderer.Line(from, to, lineWidth * ppu, c);
                    continue;
                }
                // Five points give four segments with keep 1, 0.75, 0.5 and 0.25. The divisor is
                // at least 1, because the loop needs two points to get here.
                const float keep = 1.0f - static_cast<float>(i - 1) / static_cast<float>(points.size() - 1);
                // A tapered line thins and fades together, but stays at least one pixel wide.
                renderer.Line(from, to, std::max(lineWidth * ppu * keep, 1.0f), c.WithAlpha(c.a * keep));
            }
            break;
    }
}

}  // namespace engine

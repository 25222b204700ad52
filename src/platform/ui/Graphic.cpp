/*
 * Gives graphics their rectangle, hit test and final colour, and draws the shadow under the shape
 * by calling the subclass's DrawShape twice.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"

namespace engine {

RectTransform* Graphic::Rect() const {
    return Owner().GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    return Owner().GetComponentInParent<Canvas>();
}

// Hit tests need a rectangle, so one is added if the object has none.
void Graphic::OnCreated() {
    if (!Owner().GetComponent<RectTransform>()) Owner().AddComponent<RectTransform>();
}

bool Graphic::Raycast(glm::vec2 screen) const {
    const RectTransform* rt = Rect();
    return rt && rt->ContainsScreenPoint(screen);
}

Color Graphic::DrawColor() const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

void Graphic::Render(IRenderer& renderer, float groupAlpha) {
    const Color c = DrawColor();
    if (auto* shadow = Owner().GetComponent<Shadow>(); shadow && shadow->IsActiveAndEnabled()) {
        Color s = shadow->effectColor;
        // A shadow alpha of 0.5 in a group at 0.5, under a graphic at 0.4 with useGraphicAlpha,
        // ends at 0.1.
        s.a *= groupAlpha * (shadow->useGraphicAlpha ? c.a : 1.0f);
        const glm::vec3 scale = Owner().LossyScale();
        if (s.a > 0.0f) DrawShape(renderer, s, shadow->effectDistance * glm::vec2(scale.x, scale.y), true);
    }
    if (c.a * groupAlpha > 0.0f) DrawShape(renderer, c.WithAlpha(c.a * groupAlpha), {0, 0}, false);
}

}  // namespace engine

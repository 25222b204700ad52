#pragma once
#include <array>
#include <string>

#include <glm/glm.hpp>

#include "platform/ui/Graphic.h"

namespace engine {

// The picture an icon shows. The game ships no art: a sprite is a glyph of the font ("✔"), drawn in the
// image's colour; empty means none.
using Sprite = std::string;

// A coloured rectangle, whole or partly filled: the bars, panels, buttons and icons of the UI. With a
// sprite it draws the sprite, fitted to its rectangle, instead of the rectangle.
class Image : public Graphic {
public:
    enum class Type { Simple = 0, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
    // An ellipse fills the ellipse inside the rectangle (rings, dots), whole or with a radial fill.
    enum class Outline { Rectangle = 0, Ellipse = 1 };
    // Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom,
    // 1 right, 2 top, 3 left.
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;  // 0..1, for the Filled type
    int fillOrigin = 0;
    bool fillClockwise = true;  // Radial360
    Sprite sprite;
    Outline outline = Outline::Rectangle;

protected:
    void DrawShape(IRenderer& renderer, Color color, glm::vec2 offset, bool shadow) override;

private:
    void DrawSprite(IRenderer& renderer, const std::array<glm::vec3, 4>& corners, Color color) const;
};

}  // namespace engine

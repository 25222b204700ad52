#pragma once
#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine {

class Canvas;
class IRenderer;
class RectTransform;

// Something a canvas draws in its element's rectangle, and that the pointer can hit.
class Graphic : public Component {
public:
    Color color = Color::White();
    // Hit by the pointer (an invisible graphic still catches clicks while this is set).
    bool raycastTarget = true;
    // Multiplied with `color` when drawn: the state colour a selectable puts on its target graphic.
    Color tint = Color::White();

    RectTransform* Rect() const;
    Canvas* GetCanvas() const;
    // Inside the rectangle at this screen point.
    virtual bool Raycast(glm::vec2 screen) const;

    // Draws the graphic (its shadow first, when it has one) with the groups' alpha applied.
    void Render(IRenderer& renderer, float groupAlpha);

    void OnCreated() override;

protected:
    // Draws the shape in `color`, moved by `offset` screen pixels (for the shadow: in one colour).
    virtual void DrawShape(IRenderer& renderer, Color color, glm::vec2 offset, bool shadow) = 0;
    // The colour the graphic is drawn in before the groups' alpha.
    Color DrawColor() const;
};

}  // namespace engine

#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {

class RectTransform;

// Shows a part of a larger content through its viewport (masked with a RectClip) and moves the content
// by dragging or the mouse wheel, within the content's bounds. The normalised position is 0..1 along
// each axis: x 0 shows the content's left edge, y 1 its top edge. A content no larger than the viewport
// along an axis has nothing to scroll there: it sits at its start (left, top) and reads 0 (x) or 1 (y).
class ScrollView : public Component {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // its own rectangle when unset
    bool horizontal = true;
    bool vertical = true;
    float scrollSensitivity = 60.0f;  // canvas units per wheel notch
    BoundEvent<glm::vec2> onValueChanged;

    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);
    // The viewport's size (canvas units of the viewport).
    glm::vec2 ViewportSize() const;
    // How far the content reaches past the viewport along each axis (0 when it fits).
    glm::vec2 HiddenLength() const;

    void OnDragStarted(PointerEventData& event) override;
    void OnDragged(PointerEventData& event) override;
    void OnDragEnded(PointerEventData& event) override;
    void Tick() override;

private:
    RectTransform* View() const;
    // The content's lower-left corner and size in the viewport's local space.
    bool ContentBounds(glm::vec2& min, glm::vec2& size, glm::vec2& viewMin, glm::vec2& viewSize) const;
    // How far the content must move to stand at that normalised position.
    glm::vec2 DeltaTo(glm::vec2 position) const;
    // Moves the content by `delta` (viewport units), kept within its bounds.
    void MoveContent(glm::vec2 delta);
    void Clamp();

    bool dragging_ = false;
};

}  // namespace engine

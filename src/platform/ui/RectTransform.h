#pragma once
#include <array>
#include <optional>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Screen.h"

namespace engine {

// The rectangle of a UI element, placed inside its parent's rectangle: anchors (fractions of the parent's
// rectangle), a pivot (fraction of its own), the pivot's position relative to the anchors and the size
// beyond the anchors' span. It writes its object's local position; the object's scale and rotation are
// the element's. Under a screen canvas, world units are screen pixels (origin bottom-left).
class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    glm::vec2 AnchorMin() const { return anchorMin_; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    glm::vec2 Pivot() const { return pivot_; }
    glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(glm::vec2 value);
    void SetAnchorMax(glm::vec2 value);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 value);
    void SetAnchoredPosition(glm::vec2 value);
    void SetSizeDelta(glm::vec2 value);
    // Anchors spanning the whole parent with the given insets (left/bottom, right/top as positive values).
    void Stretch(glm::vec2 insetMin = {0, 0}, glm::vec2 insetMax = {0, 0});

    // The lower-left corner relative to the lower-left anchor, and the upper-right corner relative to the
    // upper-right anchor.
    glm::vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    glm::vec2 OffsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1.0f) - pivot_); }
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in its own local space: x, y is the lower-left corner relative to the pivot.
    Rect LocalRect() const;
    glm::vec2 Size() const;
    // The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // A screen point in this rectangle's local space; none when the element is scaled to nothing.
    std::optional<glm::vec2> ScreenPointToLocal(glm::vec2 screen) const;
    // Whether the screen point lies inside (lower and left edges inclusive, upper and right exclusive).
    bool ContainsScreenPoint(glm::vec2 screen) const;

    // The parent's rectangle, when the parent is a UI element.
    RectTransform* ParentRect() const;
    // Brings this element's and its ancestors' object positions up to date with their rectangles.
    void ApplyChain();
    // Brings this element's object position up to date with its parent's rectangle.
    void Apply();
    // The same, given the parent's local rectangle (a walk down the tree knows it); returns this
    // element's local rectangle for its children.
    Rect ApplyWithin(const Rect& parent);

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class Canvas;
    void Changed(bool sizeChanged);

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f};
};

}  // namespace engine

/*
 * Measures a label's text and resizes its element on the axes set to PreferredSize. Activated
 * fitters are kept in one list; FitAll walks it, and Fit has the sizes for both axes worked out
 * before it changes either.
 */
#include "platform/ui/ContentSizeFitter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
std::vector<ContentSizeFitter*>& Active() {
    // Allocated and never freed, so the list still exists if a fitter is deactivated while statics
    // are destroyed at exit.
    static auto* active = new std::vector<ContentSizeFitter*>;
    return *active;
}
}  // namespace

void ContentSizeFitter::OnActivated() {
    Active().push_back(this);
}

void ContentSizeFitter::OnDeactivated() {
    std::erase(Active(), this);
}

glm::vec2 ContentSizeFitter::PreferredSize(IRenderer& renderer) const {
    const Label* label = GetComponent<Label>();
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!label || !rect) return glm::vec2(0.0f);
    // The text is laid out at the element's overall scale. A mirrored element has a negative one,
    // hence the absolute value, and zero would end in a division by zero below.
    const float scale = std::abs(Owner().LossyScale().y);
    if (scale <= 0.0f) return glm::vec2(0.0f);
    float width = 0.0f;
    for (const Label::Line& line : label->LayOut(renderer, scale, std::numeric_limits<float>::max()))
        width = std::max(width, line.size.x);
    // Height at the width the element will have: fitted, or as it stands.
    const float maxWidth =
        horizontalFit == FitMode::PreferredSize ? width + 1.0f : rect->LocalRect().width * scale;
    // Laid out a second time because wrapping at maxWidth decides the number of lines, and with it
    // the height.
    float height = 0.0f;
    for (const Label::Line& line : label->LayOut(renderer, scale, maxWidth))
        height += line.size.y * label->lineSpacing;
    // Back to canvas units: a width of 300 at scale 2 is 150.
    return glm::vec2(width, height) / scale;
}

void ContentSizeFitter::Fit(IRenderer& renderer) {
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const glm::vec2 size = PreferredSize(renderer);
    if (horizontalFit == FitMode::PreferredSize && rect->LocalRect().width != size.x)
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    if (verticalFit == FitMode::PreferredSize && rect->LocalRect().height != size.y)
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

void ContentSizeFitter::FitAll(IRenderer& renderer) {
    // By index, should a size change make a hook add a fitter.
    for (size_t i = 0; i < Active().size(); ++i)
        Active()[i]->Fit(renderer);
}

}  // namespace engine

#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace engine {

class IRenderer;

// Sizes its element, per axis, to the preferred size of the text of the label on the same object: the
// width of its longest unwrapped line, the height of its lines at the present width. Fitted before the
// UI is laid out and drawn, when the text can be measured.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // The preferred size of the label, in canvas units; none (zero) without one.
    glm::vec2 PreferredSize(IRenderer& renderer) const;
    void Fit(IRenderer& renderer);

    // Every active fitter; called by the UI pass before layout.
    static void FitAll(IRenderer& renderer);

    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace engine

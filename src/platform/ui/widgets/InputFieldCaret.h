#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"

namespace engine {

class InputField;

// Draws an input field's caret (blinking while it is edited) and its selection over the field's label,
// and remembers where each character of the shown text starts, so a press can place the caret.
class InputFieldCaret : public Graphic {
public:
    Ref<InputField> field;
    Color selectionColor{0.45f, 0.65f, 1.0f, 0.45f};
    float caretWidth = 3.0f;  // canvas units
    float blinkRate = 0.85f;  // blinks a second; 0: steady

    InputFieldCaret() { raycastTarget = false; }

    // The display offset nearest to a screen x, from the last drawn frame; -1 before the first draw.
    int OffsetAt(float screenX) const;

protected:
    void DrawShape(IRenderer& renderer, Color color, glm::vec2 offset, bool shadow) override;

private:
    std::vector<std::pair<int, float>> stops_;  // display offset, screen x
};

}  // namespace engine

/*
 * Draws the caret and selection from measured character positions. DrawShape rebuilds stops_ from
 * the label's text, then places both rectangles with them, and OffsetAt searches the same stops to
 * find where a press fell.
 */
#include "platform/ui/widgets/InputFieldCaret.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Utf8.h"
#include "platform/render/IRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/InputField.h"

namespace engine {

int InputFieldCaret::OffsetAt(float screenX) const {
    if (stops_.empty()) return -1;
    int best = stops_.front().first;
    float bestDistance = std::abs(stops_.front().second - screenX);
    for (const auto& [at, x] : stops_) {
        // The strict comparison keeps the earlier stop on a tie: between stops at 10 and 20, a
        // press at 15 gives the first.
        if (std::abs(x - screenX) < bestDistance) {
            bestDistance = std::abs(x - screenX);
            best = at;
        }
    }
    return best;
}

void InputFieldCaret::DrawShape(IRenderer& renderer, Color color, glm::vec2 offset, bool shadow) {
    InputField* input = field.Get();
    const Label* label = input ? input->textComponent.Get() : nullptr;
    const RectTransform* rt = label ? label->Rect() : nullptr;
    if (!rt || shadow) return;
    const auto c = rt->GetWorldCorners();
    const glm::vec2 lo = glm::min(glm::vec2(c[0]), glm::vec2(c[2])) + offset;
    const glm::vec2 hi = glm::max(glm::vec2(c[0]), glm::vec2(c[2])) + offset;
    const float scale = std::abs(label->Owner().LossyScale().y);
    const TextStyle style{label->fontSize * scale, label->bold, label->italic};
    // Where each character of the shown text starts (the label draws it from its left edge).
    const std::string& shown = label->text;
    stops_.clear();
    // Measures each prefix whole and includes the end of the text, so \"ab\" has three stops and
    // an empty text has one, at the left edge.
    for (size_t i = 0;; i = Utf8::Next(shown, i)) {
        const float width =
            i == 0 ? 0.0f : renderer.MeasureText(std::string_view(shown).substr(0, i), style).x;
        stops_.emplace_back(static_cast<int>(i), lo.x + width);
        if (i >= shown.size()) break;
    }
    // Checked after the stops are rebuilt, so they stay current for an unselected field as well.
    if (!input->IsSelected()) return;
    // Takes the first stop at or after the offset, or the last stop when the offset lies beyond
    // it.
    const auto xAt = [&](int at) {
        for (const auto& [offsetAt, x] : stops_) {
            if (offsetAt >= at) return x;
        }
        return stops_.back().second;
    };
    const float lineHeight = renderer.MeasureText("Ag", style).y;
    const float middle = (lo.y + hi.y) * 0.5f;
    const float bottom = middle - lineHeight * 0.5f;
    const int caretAt = input->DisplayCaret();
    if (input->SelectionAnchor() != input->CaretPosition()) {
        const int anchor = input->DisplayOffset(input->SelectionAnchor());
        const int end = input->DisplayOffset(input->CaretPosition());
        const float a = xAt(std::min(anchor, end)), b = xAt(std::max(anchor, end));
        if (b > a)
            renderer.FillRect({a, bottom, b - a, lineHeight},
                              selectionColor.WithAlpha(selectionColor.a * color.a));
    }
    if (!input->IsEditing()) return;
    // Lit for the first half of each period: at 0.85 blinks a second, about 0.59 of 1.18 seconds.
    // Unscaled time keeps it blinking while game time stands still.
    const bool on = blinkRate <= 0 || std::fmod(Time::UnscaledTime() * blinkRate, 1.0f) < 0.5f;
    if (on) renderer.FillRect({xAt(caretAt), bottom, std::max(1.0f, caretWidth * scale), lineHeight}, color);
}

}  // namespace engine

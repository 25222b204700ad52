/*
 * Draws a score and its record as two sliding markers with their numbers.
 */
#include "match/results/RecordBarUI.h"

#include <fmt/format.h>

#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

void RecordBarUI::SetValue(float v, float m) {
    BarUI::SetValue(v, m);
    auto slide = [](engine::RectTransform* slider, float x) {
        if (!slider) return;
        slider->SetAnchoredPosition({x, slider->AnchoredPosition().y});
    };
    // A score of 30 against a record of 120 on a container 200 wide puts the marker at 50; a zero
    // record puts it at 0 instead of dividing.
    if (scoreContainer)
        slide(scoreSlider.Get(), m != 0.0f ? v / m * scoreContainer->LocalRect().width : 0.0f);
    if (recordContainer) slide(recordSlider.Get(), recordContainer->LocalRect().width);
    if (recordTxt) recordTxt->text = fmt::format("{}", m);
    if (scoreTxt) scoreTxt->text = fmt::format("{}", v);
}

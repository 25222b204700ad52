#pragma once
#include "platform/core/Ref.h"
#include "ui/bars/BarUI.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

// A score against the record: the score's marker slides along its container to value / max of its
// width, the record's marker sits at the end of its own, and both numbers are written out.
class RecordBarUI : public BarUI {
public:
    engine::Ref<engine::RectTransform> scoreContainer;
    engine::Ref<engine::RectTransform> scoreSlider;
    engine::Ref<engine::Label> scoreTxt;
    engine::Ref<engine::RectTransform> recordSlider;
    engine::Ref<engine::RectTransform> recordContainer;
    engine::Ref<engine::Label> recordTxt;

    using BarUI::SetValue;
    void SetValue(float v, float m) override;
};

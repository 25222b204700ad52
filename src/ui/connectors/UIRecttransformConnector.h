#pragma once
#include "ui/connectors/UIConnector.h"

namespace Utilities::UI {

// Follows another rectangle: its world position, read as a screen point.
class UIRecttransformConnector : public UIConnector {
public:
    engine::Ref<engine::RectTransform> target;
    glm::vec2 AnchoredPosition() override;
};

}  // namespace Utilities::UI

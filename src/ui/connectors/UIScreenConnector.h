#pragma once
#include "ui/connectors/UIConnector.h"

// Follows a screen point.
class UIScreenConnector : public UIConnector {
public:
    glm::vec2 Position{0.0f};
    glm::vec2 AnchoredPosition() override;
};

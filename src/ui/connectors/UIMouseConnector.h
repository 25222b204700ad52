/*
 * Supplies only the followed point; offset and limits stay in UIConnector.
 */
#pragma once
#include "ui/connectors/UIConnector.h"

// Follows the pointer.
class UIMouseConnector : public UIConnector {
public:
    glm::vec2 AnchoredPosition() override;
};

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Templates.h"

// Lists the open level's objectives, one row each from uiTemplate, in the level's order. There must be
// an open level.
class ObjectiveUIManager : public engine::Component {
public:
    engine::Template uiTemplate;

    void OnCreated() override;
};

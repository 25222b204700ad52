#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Label;
}

// The two labels of a survival level's card (its number and the record); the card fills nothing yet.
class SurvivalLevelUI : public engine::Component {
public:
    engine::Ref<engine::Label> currentTxt;
    engine::Ref<engine::Label> recordTxt;

    void Setup() {}
};

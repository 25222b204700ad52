#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Label;
}

// Shows a number on a label: two decimals, or the plain form of a whole number.
class LabelSetText : public engine::Component {
public:
    engine::Ref<engine::Label> tmpro;  // taken from its object at creation
    bool isFloat = true;

    void SetText(double number);
    void OnCreated() override;
};

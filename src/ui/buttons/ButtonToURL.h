#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
}

// Opens a link outside the game when its button is clicked.
class ButtonToURL : public engine::Component {
public:
    std::string url;
    engine::Ref<engine::Button> button;  // the button of its object when unset
    void OnCreated() override;
};

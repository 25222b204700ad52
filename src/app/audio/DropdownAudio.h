#pragma once
#include "app/audio/ClipInfo.h"
#include "app/audio/UIAudio.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
class Dropdown;
}  // namespace engine

namespace Utilities::UI::Audio {

// A dropdown's sounds: picking a value plays `changeSound`. `openSound` is kept for the designer;
// opening the list is silent.
class DropdownAudio : public UIAudio {
public:
    engine::Ref<engine::Button> dropdownOpenButton;
    engine::Ref<engine::Dropdown> dropdown;
    Utilities::Audio::ClipInfo changeSound;
    Utilities::Audio::ClipInfo openSound;

    void OnCreated() override;
    void OnEditorReset();
};

}  // namespace Utilities::UI::Audio

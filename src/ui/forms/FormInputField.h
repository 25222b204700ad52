#pragma once
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "ui/forms/FormField.h"

class ColorPalette;
namespace engine {
class InputField;
class Label;
class LocalizedLabel;
}  // namespace engine

namespace Utilities::UI {

// A form field over a text input: it shows the state of its last validation with an info text (a
// localisation id), an icon and the state's palette. An empty optional field is Unused, not in error.
class FormInputField : public FormField {
public:
    enum class State { Unused = 0, Error = 1, Valid = 2 };

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> infoLabel;
    engine::Ref<engine::LocalizedLabel> infoLocalization;
    std::shared_ptr<const ColorPalette> defaultPalette, validPalette, errorPalette;
    engine::Sprite validSprite, errorSprite;
    engine::Event<> OnChangeState;
    State state = State::Unused;

    // The selectable as a text input, or none when it is another kind.
    engine::InputField* Field() const;
    const ColorPalette* CurrentPalette() const;
    engine::Sprite CurrentIcon() const;

    void SetState(bool isValid, const std::string& infoText);
};

}  // namespace Utilities::UI

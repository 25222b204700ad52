/*
 * Turns a validation result into what the user sees. SetState fixes the state first, since
 * CurrentPalette and CurrentIcon read it, then updates text, colours and icon, and raises
 * OnChangeState last so that listeners find the field up to date.
 */
#include "ui/forms/FormInputField.h"

#include "platform/ui/Label.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/widgets/InputField.h"
#include "ui/palettes/ColorPalette.h"

namespace Utilities::UI {

engine::InputField* FormInputField::Field() const {
    return dynamic_cast<engine::InputField*>(selectable.Get());
}

const ColorPalette* FormInputField::CurrentPalette() const {
    switch (state) {
        case State::Valid:
            return validPalette.get();
        case State::Error:
            return errorPalette.get();
        case State::Unused:
            break;
    }
    // Only Unused gets here: a missing valid or error palette yields null and does not fall back
    // to the default one.
    return defaultPalette.get();
}

engine::Sprite FormInputField::CurrentIcon() const {
    switch (state) {
        case State::Valid:
            return validSprite;
        case State::Error:
            return errorSprite;
        case State::Unused:
            break;
    }
    return {};
}

void FormInputField::SetState(bool isValid, const std::string& infoText) {
    State next = isValid ? State::Valid : State::Error;
    std::string info = infoText;
    const engine::InputField* field = Field();
    // An optional field with no text, or with no text input at all, becomes Unused whatever
    // isValid says, and its message is dropped. With `required` set, the same empty text and
    // isValid false give Error.
    if ((!field || field->Text().empty()) && !required) {
        next = State::Unused;
        info.clear();
    }
    state = next;
    if (infoLocalization) infoLocalization->SetId(info);
    // A label keeps its text for an empty id: clear it, or the last error would stay up.
    if (info.empty() && infoLabel) infoLabel->text.clear();
    const ColorPalette* palette = CurrentPalette();
    if (infoLabel && palette) infoLabel->color = palette->mainTone2;
    if (icon) {
        icon->sprite = CurrentIcon();
        if (palette) icon->color = palette->mainTone1;
        // An empty sprite, as in the Unused state, switches the icon off.
        icon->SetEnabled(!icon->sprite.empty());
    }
    OnChangeState.Invoke();
}

}  // namespace Utilities::UI

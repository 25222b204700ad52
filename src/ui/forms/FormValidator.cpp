/*
 * Gives validators their field's text and a common way of answering. The text is reached from the
 * field through its text input, and a missing link yields an empty string.
 */
#include "ui/forms/FormValidator.h"

#include "platform/ui/widgets/InputField.h"
#include "ui/forms/FormInputField.h"

namespace Utilities::UI {

FormInputField* FormValidator::InputField() const {
    return dynamic_cast<FormInputField*>(_field.Get());
}

std::string FormValidator::InputText() const {
    const FormInputField* field = InputField();
    const engine::InputField* input = field ? field->Field() : nullptr;
    return input ? input->Text() : std::string();
}

void FormValidator::Report(const ValidateEvent& done, bool valid, const std::string& failure) const {
    if (!done) return;
    // A failure id passed along with a valid result is dropped.
    done(valid, valid ? std::string() : failure.empty() ? MsgId() : failure);
}

}  // namespace Utilities::UI

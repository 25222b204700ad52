/*
 * Compares the input with another field's text; a missing password field makes it invalid.
 */
#include "ui/forms/FormPasswordConfirmationValidator.h"

#include "platform/ui/widgets/InputField.h"

namespace Utilities::UI {

void FormPasswordConfirmationValidator::Validate(ValidateEvent doneValidating) {
    Report(doneValidating, password && password->Text() == InputText());
}

}  // namespace Utilities::UI

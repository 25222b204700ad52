/*
 * Fails a field whose text is empty; spaces alone count as text.
 */
#include "ui/forms/FormEmptyValidator.h"

#include "ui/forms/FormInputField.h"

namespace Utilities::UI {

void FormEmptyValidator::Validate(ValidateEvent doneValidating) {
    // Set before reporting, since SetState treats an empty field as Unused unless it is required.
    if (FormInputField* field = InputField()) field->required = true;
    Report(doneValidating, !InputText().empty());
}

}  // namespace Utilities::UI

/*
 * Parses the field's text as a mail address and reports the outcome synchronously.
 */
#include "ui/forms/FormEmailValidator.h"

#include "platform/core/MailAddress.h"

namespace Utilities::UI {

void FormEmailValidator::Validate(ValidateEvent doneValidating) {
    Report(doneValidating, engine::MailAddress::TryParse(InputText()).has_value());
}

}  // namespace Utilities::UI

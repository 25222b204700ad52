#pragma once
#include "ui/forms/FormValidator.h"

namespace Utilities::UI {

// Valid when the platform's mail-address parser takes the text.
class FormEmailValidator : public FormValidator {
public:
    std::string MsgId() const override { return "emailFormatValidator"; }
    void Validate(ValidateEvent doneValidating) override;
};

}  // namespace Utilities::UI

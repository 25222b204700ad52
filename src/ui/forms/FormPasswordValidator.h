#pragma once
#include "ui/forms/FormValidator.h"

namespace Utilities::UI {

// 8 to 100 UTF-16 units long (else passwordLengthValidator), no space and at least one upper-case letter,
// one lower-case letter and one digit of A-Z, a-z and 0-9 (else passwordCharsValidator).
class FormPasswordValidator : public FormValidator {
public:
    std::string Msg2Id() const { return "passwordCharsValidator"; }
    std::string MsgId() const override { return "passwordLengthValidator"; }
    void Validate(ValidateEvent doneValidating) override;
};

}  // namespace Utilities::UI

#pragma once
#include "ui/forms/FormValidator.h"

namespace Utilities::UI {

// Valid when the text is not empty; it makes its field required.
class FormEmptyValidator : public FormValidator {
public:
    std::string MsgId() const override { return "emptyValidator"; }
    void Validate(ValidateEvent doneValidating) override;
};

}  // namespace Utilities::UI

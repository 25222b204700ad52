#pragma once
#include "platform/core/Ref.h"
#include "ui/forms/FormValidator.h"

namespace engine {
class InputField;
}

namespace Utilities::UI {

// Valid when the text equals the first password's exactly.
class FormPasswordConfirmationValidator : public FormValidator {
public:
    engine::Ref<engine::InputField> password;  // the field of the first password
    std::string MsgId() const override { return "passwordConfirmValidator"; }
    void Validate(ValidateEvent doneValidating) override;
};

}  // namespace Utilities::UI

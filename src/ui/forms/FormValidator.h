#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/forms/FormField.h"

namespace Utilities::UI {

class FormInputField;

// Checks one field and reports (valid, message id) through its callback, exactly once per Validate; a
// valid result carries an empty message. The answer may come later (a check on a server, say).
class FormValidator : public engine::Component {
public:
    using ValidateEvent = std::function<void(bool valid, const std::string& msg)>;

    engine::Ref<FormField> _field;
    FormInputField* InputField() const;
    // The text of the field's input, empty when there is none.
    std::string InputText() const;

    virtual std::string MsgId() const = 0;
    virtual void Validate(ValidateEvent doneValidating) = 0;

protected:
    // Answers (valid, "") or (false, the failure's message id: MsgId() unless given).
    void Report(const ValidateEvent& done, bool valid, const std::string& failure = {}) const;
};

}  // namespace Utilities::UI

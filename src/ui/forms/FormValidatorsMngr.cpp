/*
 * Runs a field's validators one after another, each valid answer starting the next, and writes the
 * outcome to the field. Validate stores the caller and starts a run; RunNext either asks the next
 * validator or calls Finish, which sets the field's state and answers the waiting callers. The
 * counter run_ ties this together: it grows at each start, cancel and finish, so callbacks that
 * captured an older number do nothing.
 */
#include "ui/forms/FormValidatorsMngr.h"

#include "app/ComponentExtensions.h"
#include "platform/ui/widgets/InputField.h"
#include "ui/forms/FormInputField.h"

namespace Utilities::UI {

namespace {
constexpr const char* kTimeout = "validationTimeout";
}

void FormValidatorsMngr::OnCreated() {
    FormInputField* field = InputField();
    engine::InputField* input = field ? field->Field() : nullptr;
    if (!input) return;
    if (onEndEditing) {
        input->onEndEdit.AddListener([self = engine::Ref<FormValidatorsMngr>(this)](const std::string&) {
            if (self) self->Validate({});
        });
    }
    input->onValueChanged.AddListener([self = engine::Ref<FormValidatorsMngr>(this)](const std::string&) {
        if (!self) return;
        self->Cancel();  // what was being checked is no longer the text
        if (self->validateOnChange) self->Validate({});
    });
}

void FormValidatorsMngr::Validate(ValidateEvent doneValidating) {
    if (doneValidating) waiting_.push_back(std::move(doneValidating));
    StartRun();
}

void FormValidatorsMngr::Cancel() {
    if (!inFlight_) return;
    // Makes the callbacks of the cancelled run stale: if they hold 4, run_ is now 5, and both the
    // answer and the timeout return early.
    ++run_;
    inFlight_ = false;
    StopRoutine(timeout_);
    waiting_.clear();
    OnValidationCancelled.Invoke();
}

void FormValidatorsMngr::StartRun() {
    const uint64_t run = ++run_;
    inFlight_ = true;
    StopRoutine(timeout_);
    queue_.clear();
    for (const auto& validator : validators) {
        if (!validator) continue;
        // Validators read their text through _field, so each gets the manager's own field before
        // the run, replacing one set earlier.
        validator->_field = _field;
        queue_.push_back(validator);
    }
    RunNext(run);
}

void FormValidatorsMngr::RunNext(uint64_t run) {
    // A reference that is empty by now is skipped, so it neither fails nor stalls the run.
    while (!queue_.empty() && !queue_.front())
        queue_.pop_front();
    // With no validators left, or none to begin with, the run passes.
    if (queue_.empty()) {
        Finish(run, true, "");
        return;
    }
    engine::Ref<FormValidator> validator = queue_.front();
    queue_.pop_front();
    // Shared by the answer callback and the timeout, so that whichever comes first counts.
    auto answered = std::make_shared<bool>(false);
    validator->Validate(
        [self = engine::Ref<FormValidatorsMngr>(this), run, answered](bool valid, const std::string& msg) {
            if (!self || *answered || run != self->run_) return;
            *answered = true;
            // Ends this validator's time limit; RunNext may start a new one, so the limit applies
            // to each validator and not to the whole run.
            self->StopRoutine(self->timeout_);
            if (valid) {
                self->RunNext(run);
            } else {
                self->Finish(run, false, msg);
            }
        });
    // An answer that has not come yet gets a time limit (a validator answering at once needs none).
    if (!*answered && run == run_ && IsActiveAndEnabled()) {
        timeout_ = StartRoutine(ComponentExtensions::Later(
            [self = engine::Ref<FormValidatorsMngr>(this), run, answered] {
                if (!self || *answered || run != self->run_) return;
                *answered = true;
                self->Finish(run, false, kTimeout);
            },
            engine::WaitForSecondsRealtime(answerTimeout)));
    }
}

void FormValidatorsMngr::Finish(uint64_t run, bool valid, const std::string& msg) {
    if (run != run_ || !inFlight_) return;
    ++run_;
    inFlight_ = false;
    StopRoutine(timeout_);
    if (FormInputField* field = InputField()) field->SetState(valid, msg);
    // Moved out before the calls, since a caller may call Validate again and add to waiting_
    // during the loop; that callback then belongs to the new run.
    auto callers = std::move(waiting_);
    waiting_.clear();
    for (auto& caller : callers)
        caller(valid, msg);
}

}  // namespace Utilities::UI

#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/forms/FormValidator.h"

namespace Utilities::UI {

// Runs its field's validators in order and stops at the first failure; the result becomes the field's
// state. Validators may answer later, so a run can be in flight:
// - each validator's first answer of the current run counts; a repeated or late answer is ignored;
// - a validator that has not answered after `answerTimeout` real seconds fails the run with
//   "validationTimeout";
// - a Validate while a run is in flight starts the validators again, and every caller waiting gets the
//   new run's result;
// - editing the field cancels a run in flight (OnValidationCancelled; the waiting callers are dropped),
//   and so does switching the manager off.
class FormValidatorsMngr : public FormValidator {
public:
    std::vector<engine::Ref<FormValidator>> validators;
    bool validateOnChange = false;
    bool onEndEditing = false;
    float answerTimeout = 10.0f;
    engine::Event<> OnValidationCancelled;

    std::string MsgId() const override { return ""; }
    void Validate(ValidateEvent doneValidating) override;
    bool Validating() const { return inFlight_; }
    void Cancel();

    void OnCreated() override;
    void OnDeactivated() override { Cancel(); }

private:
    void StartRun();
    void RunNext(uint64_t run);
    void Finish(uint64_t run, bool valid, const std::string& msg);

    std::deque<engine::Ref<FormValidator>> queue_;
    std::vector<ValidateEvent> waiting_;
    uint64_t run_ = 0;
    bool inFlight_ = false;
    engine::RoutineHandle timeout_;
};

}  // namespace Utilities::UI

#pragma once
#include <deque>
#include <functional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "ui/forms/FormField.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Utilities::UI {

class FormValidatorsMngr;

// A form's submit button. A click validates, in order, every field not validated yet (each waits for
// its answer), then submits when no field is in error, or else selects the first field in error. While
// validating and until the response of the submit arrives it is loading: not interactable, its busy
// indicator on, further clicks ignored. Each click is one attempt: an answer belonging to an attempt
// that is over changes nothing, so the form submits once; a field edited while its validation is in
// flight ends the attempt (loading stops, nothing is submitted).
class SubmitButton : public FormField {
public:
    // The submit operation; it calls `respond` when the answer is there (that raises OnResponse).
    using Action = std::function<void(std::function<void()> respond)>;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> loaderImg;
    std::vector<engine::Ref<FormValidatorsMngr>> validators;
    engine::Event<bool> OnLoadingChange;
    Action SubmitAction;
    engine::BoundEvent<> OnRequest, OnResponse;

    bool Loading() const { return _loading; }
    void Loading(bool value);
    // Stores the action and wires the button when that has not happened yet.
    void Init(Action action);
    void Submit();
    // True when no field is in error, looking at the managers in order and stopping at the first error.
    static bool Validate(std::deque<engine::Ref<FormValidatorsMngr>> remaining);

    void OnCreated() override;

private:
    void Click();
    void Walk(uint64_t attempt, size_t index);
    void Complete(uint64_t attempt);

    bool _loading = false;
    bool alreadyCreated = false;
    uint64_t attempt_ = 0;
    bool validating_ = false;
};

}  // namespace Utilities::UI

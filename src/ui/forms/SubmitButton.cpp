/*
 * Drives a submit from click to response: Click starts an attempt, Walk asks the managers one at a
 * time, Complete looks at the resulting states, and Submit runs the action. Callbacks carry the
 * attempt number and are ignored once attempt_ has moved on. The action's answer raises
 * OnResponse, whose listener from OnCreated ends the loading state.
 */
#include "ui/forms/SubmitButton.h"

#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/widgets/InputField.h"
#include "ui/forms/FormInputField.h"
#include "ui/forms/FormValidatorsMngr.h"

namespace Utilities::UI {

namespace {
// A missing manager or field counts as Unused, which does not block the submit.
FormInputField::State StateOf(const engine::Ref<FormValidatorsMngr>& manager) {
    const FormInputField* field = manager ? manager->InputField() : nullptr;
    return field ? field->state : FormInputField::State::Unused;
}
}  // namespace

void SubmitButton::Loading(bool value) {
    _loading = value;
    if (loaderImg) loaderImg->SetEnabled(value);
    if (selectable) selectable->SetInteractable(!value);
    if (OnLoadingChange.HasSubscribers()) OnLoadingChange.Invoke(value);
}

void SubmitButton::OnCreated() {
    // Init can run this ahead of the component's own creation; a second pass would add the
    // listeners again.
    if (alreadyCreated) return;
    alreadyCreated = true;
    Loading(false);
    OnResponse.AddPersistentListener([self = engine::Ref<SubmitButton>(this)] {
        if (!self) return;
        self->Loading(false);
        engine::EventSystem* events = engine::EventSystem::Current();
        // Focus comes back only if nothing or this button is selected, so a user who has moved to
        // another control stays there.
        if (events && self->selectable &&
            (!events->CurrentSelectedObject() || events->CurrentSelectedObject() == &self->Owner()))
            self->selectable->Select();
    });
    if (button)
        button->onClick.AddPersistentListener([self = engine::Ref<SubmitButton>(this)] {
            if (self) self->Click();
        });
    for (const auto& manager : validators) {
        if (!manager) continue;
        manager->OnValidationCancelled.Subscribe(*this, [this] {
            // A cancel outside the validation phase, for instance an edit while the submit awaits
            // its response, leaves the attempt alone.
            if (!validating_) return;
            // The manager drops its waiting callbacks on a cancel, so Walk would not be resumed
            // and the button would stay loading if the attempt did not end here.
            ++attempt_;
            validating_ = false;
            Loading(false);
        });
    }
}

void SubmitButton::Init(Action action) {
    SubmitAction = std::move(action);
    if (!alreadyCreated) OnCreated();
}

void SubmitButton::Click() {
    if (_loading) return;
    Loading(true);
    validating_ = true;
    Walk(++attempt_, 0);
}

void SubmitButton::Walk(uint64_t attempt, size_t index) {
    for (; index < validators.size(); ++index) {
        const engine::Ref<FormValidatorsMngr>& manager = validators[index];
        // Only Unused fields are asked. With the states Valid, Unused, Error, the loop passes
        // index 0 and asks index 1; the answer resumes at index 2, which is skipped, and Complete
        // follows.
        if (!manager || StateOf(manager) != FormInputField::State::Unused) continue;
        auto answered = std::make_shared<bool>(false);
        // The callback ignores the result because the manager has already written it to the
        // field's state, where Complete reads it.
        manager->Validate(
            [self = engine::Ref<SubmitButton>(this), attempt, index, answered](bool, const std::string&) {
                if (!self || *answered || attempt != self->attempt_) return;
                *answered = true;
                self->Walk(attempt, index + 1);
            });
        // The walk pauses here; the callback carries it on, either during the Validate call above
        // or later.
        return;
    }
    Complete(attempt);
}

void SubmitButton::Complete(uint64_t attempt) {
    if (attempt != attempt_ || !validating_) return;
    validating_ = false;
    std::deque<engine::Ref<FormValidatorsMngr>> all(validators.begin(), validators.end());
    if (Validate(std::move(all))) {
        Submit();
        return;
    }
    for (const auto& manager : validators) {
        // Error implies that the manager and its field exist, since StateOf gives Unused
        // otherwise, so the dereference below needs no check of its own.
        if (StateOf(manager) != FormInputField::State::Error) continue;
        if (FormInputField* field = manager->InputField(); field && field->selectable)
            field->selectable->Select();
        break;
    }
    Loading(false);
}

bool SubmitButton::Validate(std::deque<engine::Ref<FormValidatorsMngr>> remaining) {
    while (!remaining.empty()) {
        if (StateOf(remaining.front()) == FormInputField::State::Error) return false;
        remaining.pop_front();
    }
    return true;
}

void SubmitButton::Submit() {
    Loading(true);
    OnRequest.Invoke();
    // Without an action the button stays loading until other code raises OnResponse or calls
    // Loading(false).
    if (!SubmitAction) return;
    const uint64_t attempt = attempt_;
    auto responded = std::make_shared<bool>(false);
    SubmitAction([self = engine::Ref<SubmitButton>(this), attempt, responded] {
        // The answer of this submit, once.
        if (!self || *responded || attempt != self->attempt_) return;
        *responded = true;
        self->OnResponse.Invoke();
    });
}

}  // namespace Utilities::UI

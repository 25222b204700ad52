/*
 * Rebuilds a dropdown's option texts from a list of text ids, in the order the ids were added,
 * each time an id is added or the language changes.
 */
#include "platform/ui/widgets/LocalizedDropdown.h"

#include "platform/localization/Localization.h"
#include "platform/ui/widgets/Dropdown.h"

namespace engine {

void LocalizedDropdown::OnCreated() {
    if (!dropdown) dropdown = Owner().GetComponent<Dropdown>();
    Localization::OnLanguageChanged().Subscribe(*this, [this](const std::string&) { Refresh(); });
}

void LocalizedDropdown::ClearOptions() {
    ids_.clear();
    if (Dropdown* d = dropdown.Get()) d->ClearOptions();
}

void LocalizedDropdown::AddOption(std::string textId) {
    ids_.push_back(std::move(textId));
    Refresh();
}

void LocalizedDropdown::Refresh() {
    Dropdown* d = dropdown.Get();
    if (!d) return;
    d->options.clear();
    for (const std::string& id : ids_)
        d->options.push_back({Localization::Get(id)});
    // Handing the current index back keeps the choice across the rebuild without raising a change
    // event.
    d->SetValueWithoutNotify(d->Value());
    d->RefreshShownValue();
}

}  // namespace engine

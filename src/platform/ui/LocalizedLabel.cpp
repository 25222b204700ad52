/*
 * Looks up the text for an id and writes it into a Label. An empty id leaves the label's text as
 * it is.
 */
#include "platform/ui/LocalizedLabel.h"

#include "platform/localization/Localization.h"
#include "platform/ui/Label.h"

namespace engine {

void LocalizedLabel::OnCreated() {
    if (!label) label = Owner().GetComponent<Label>();
    Localization::OnLanguageChanged().Subscribe(*this, [this](const std::string&) {
        // While inactive the update can be skipped, because OnActivated refreshes.
        if (IsActiveAndEnabled()) Refresh();
    });
}

void LocalizedLabel::SetId(std::string textId) {
    id = std::move(textId);
    Refresh();
}

void LocalizedLabel::Refresh() {
    if (!label || id.empty()) return;
    label->text = fallback ? Localization::Get(id, *fallback) : Localization::Get(id);
}

}  // namespace engine

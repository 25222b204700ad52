/*
 * Writes one text to each label that is set, but reads only the first entry, so a null there gives
 * no text even when later labels have one.
 */
#include "ui/widgets/SyncedText.h"

#include "platform/ui/Label.h"

std::optional<std::string> SyncedText::Text() const {
    if (texts.empty() || !texts.front()) return std::nullopt;
    return texts.front()->text;
}

void SyncedText::SetText(const std::string& text) {
    for (auto& label : texts) {
        if (label) label->text = text;
    }
}

void SyncedText::OnEditorReset() {
    if (texts.empty()) {
        if (auto* label = Owner().GetComponent<engine::Label>()) texts.emplace_back(label);
    }
}

/*
 * Writes a record's new value to the label as a decimal number and ignores the old one.
 */
#include "ui/widgets/SetRecordText.h"

#include <string>

#include "platform/ui/Label.h"

void SetRecordText::UpdateText(int64_t, int64_t newValue) {
    if (text) text->text = std::to_string(newValue);
}

void SetRecordText::OnEditorReset() {
    if (!text) text = Owner().GetComponent<engine::Label>();
}

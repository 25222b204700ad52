/*
 * Writes numbers to a label, by default the one on its own object.
 */
#include "ui/widgets/LabelSetText.h"

#include <fmt/format.h>

#include "platform/ui/Label.h"

void LabelSetText::OnCreated() {
    if (!tmpro) tmpro = Owner().GetComponent<engine::Label>();
}

void LabelSetText::SetText(double number) {
    if (!tmpro) return;
    // With isFloat set, 3 becomes 3.00.
    tmpro->text = isFloat ? fmt::format("{:.2f}", number) : fmt::format("{}", number);
}

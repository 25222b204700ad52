/*
 * Passes the chosen skill to its card, if the card exists.
 */
#include "devtools/tools/testing/TestSkillContainerUI.h"

#include "ui/shops/skills/SkillContainerUI.h"

void TestSkillContainerUI::OnFirstTick() {
    if (SkillContainerUI* card = ui.Get()) card->Setup(container);
}

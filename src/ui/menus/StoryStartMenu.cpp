#include "ui/menus/StoryStartMenu.h"

#include "match/levels/LevelManagerInfo.h"
#include "match/managers/GameManagerStory.h"
#include "platform/ui/LocalizedLabel.h"
#include "ui/InputHelper.h"
#include "ui/InputManager.h"

void StoryStartMenu::OnCreated() {
    LevelManagerInfo* registry = LevelManagerInfo::Instance();
    LevelInfo* level = registry ? registry->PlayingLevel().get() : nullptr;
    if (!level) return;
    if (chapterTxt) chapterTxt->SetId(level->GetChapter().nameId);
    if (lvlTxt) lvlTxt->SetId(level->nameId);
}

void StoryStartMenu::HandleStartClick() {
    GameManagerStory* story = GameManagerStory::InstanceStory();
    if (!story || alreadyStarted) return;
    InputManager::Select(InputHelper::GameFocus());
    story->PlayCinematic(true, true);
    alreadyStarted = true;
    // Its work is done: the banner and its button leave the fight (and its touches) to the match.
    Hide();
}

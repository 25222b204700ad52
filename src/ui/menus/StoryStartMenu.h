#pragma once
#include "platform/core/Ref.h"
#include "ui/menus/StartGameMenu.h"

namespace engine {
class LocalizedLabel;
}

// The start screen of a story level: the chapter's and the level's names; starting plays the level's
// cut scene, then the match.
class StoryStartMenu : public StartGameMenu {
public:
    engine::Ref<engine::LocalizedLabel> chapterTxt;
    engine::Ref<engine::LocalizedLabel> lvlTxt;

    void OnCreated() override;
    void HandleStartClick() override;
};

#pragma once
#include <string>

#include "content/ui/UiBuilder.h"

// The story's screens as the editor would have placed them: the chapter and level selectors, the rows
// of a level's objectives and the story result screen.
namespace engine {
class SceneObject;
}
class BarUI;

namespace content {

void RegisterStoryTemplates();
void RegisterStoryResultTemplates();
void RegisterStoryManagerTemplates();
void RegisterStoryPauseTemplates();
// The story's bar of completed objectives: a green fill on a dark track.
BarUI* ObjectivesBar(engine::SceneObject& parent, const std::string& name, const uikit::Place& place);
inline constexpr const char* kStoryLevelSelector = "Story Level Selector";
inline constexpr const char* kStoryChapterButton = "Story Chapter Button";
inline constexpr const char* kStoryLevelButton = "Story Level Button";
inline constexpr const char* kObjectiveRow = "Objective Row";
inline constexpr const char* kNewObjectiveRow = "New Objective Row";
inline constexpr const char* kStoryResultScreen = "Story Result Screen";
// The open level's objectives (ObjectiveUIManager), and the story levels' pause menu that shows them.
inline constexpr const char* kObjectivesList = "Objectives List";
inline constexpr const char* kStoryPauseMenu = "Story Pause Menu";
inline constexpr const char* kStoryBossManager = "Story Boss Game Manager";
inline constexpr const char* kStoryRescueManager = "Story Rescue Game Manager";
inline constexpr const char* kStoryTutorialBossManager = "Story Tutorial Boss Game Manager";
inline constexpr const char* kStoryMultipleEnemiesManager = "Story Multiple Enemies Game Manager";
inline constexpr const char* kStoryMinionsOnTimeManager = "Story Minions On Time Game Manager";

}  // namespace content

#pragma once

namespace engine {
class Button;
class SceneObject;
}  // namespace engine
namespace Utilities::Tutorial {
class FamePointsTutorial;
}
class BountyWorldsUIManager;
class MainMenu;
class SkillsUI;

namespace content {

// The tutorials' templates: the in-match steps before the fight (GameplayTutorialTemplate.cpp).
void RegisterTutorialsContent();
inline constexpr const char* kGameplayTutorialTemplate = "Gameplay Tutorial";

// The main menu's tutorials over the menu scene, pointing at its Play button, its character tab (which
// they gate), the skills screen, the map tile and the world map (MainMenuTutorialsTemplate.cpp).
void BuildMainMenuTutorials(MainMenu& menu, engine::Button* play, engine::Button* characterTab,
                            SkillsUI* skills, engine::Button* mapTile, BountyWorldsUIManager* mapUI);

// The main menu's tutorials in the order a new player meets them, and the feature the skills one opens.
inline constexpr const char* kMenuTutorialIds[] = {"menu_gems", "menu_bounty", "menu_skills", "menu_map"};
inline constexpr const char* kCharacterMenuFeature = "character_menu";

// The fame reward's tutorial on the fame screen's object (FameTutorialTemplate.cpp).
Utilities::Tutorial::FamePointsTutorial* BuildFameTutorial(engine::SceneObject& screen);

}  // namespace content

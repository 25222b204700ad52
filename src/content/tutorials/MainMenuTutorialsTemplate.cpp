// The main menu's tutorials as the editor would have placed them, on a canvas of their own over the
// menus and the match's offers: the gems to begin with, then the first bounty (Play, then the offer of
// bounty 0), then, with 300 money, the character menu and its first skill. Each is a cut scene with the
// guide and a shade over everything else, so the player presses the tutorial's own buttons, which stand
// over the real ones and do what these do.
#include "content/tutorials/TutorialCutScene.h"
#include "content/tutorials/TutorialsContent.h"
#include "content/ui/MenuLook.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tutorials/HideFeatureObject.h"
#include "tutorials/menu/BountyTutorial.h"
#include "tutorials/menu/GiveGemsTutorial.h"
#include "tutorials/menu/MapTutorial.h"
#include "tutorials/menu/SkillsTutorial.h"
#include "ui/bounty/BountyWorldsUIManager.h"
#include "ui/connectors/UIRecttransformConnector.h"
#include "ui/menus/MainMenu.h"
#include "ui/shops/skills/SkillsUI.h"

namespace content {

namespace {
using engine::SceneObject;
using tutorials::TutorialCutScene;
using namespace Utilities::Tutorial;

engine::RectTransform* RectOf(engine::Button* button) {
    return button ? button->Owner().GetComponent<engine::RectTransform>() : nullptr;
}

GiveGemsTutorial* BuildGems(SceneObject& canvas) {
    TutorialCutScene cut(canvas, "Gems Tutorial", {-520, -200}, false);
    cut.Line("tutorial.menu.gems_1", 0.2, 3.4);
    cut.Line("tutorial.menu.gems_2", 3.6, 2.8);
    cut.Show(*cut.ContinueButton(), 0.2, 3.4);
    engine::Button* take =
        cut.Overlay("Tutorial Gems", {460, 130}, "tutorial.menu.gems_take", "Take {GEMS_AMOUNT} gems");
    take->Owner().GetComponent<engine::RectTransform>()->SetAnchoredPosition({260, -240});
    cut.Show(*take, 3.6, 2.8);
    auto* gems = cut.Finish<GiveGemsTutorial>(kMenuTutorialIds[0], 6.6);
    gems->giveStarterGemsBtn = take;
    gems->continueBtn = cut.ContinueButton();
    gems->completeOnFinish = false;  // it completes when the gems are booked
    return gems;
}

BountyTutorial* BuildBounty(SceneObject& canvas, engine::Button* play) {
    // Low on the left, clear of the offer cards' pictures that the pointer stands on.
    TutorialCutScene cut(canvas, "Bounty Tutorial", {-820, -330}, false);
    cut.Line("tutorial.menu.bounty_1", 0.2, 3.6);
    cut.Line("tutorial.menu.bounty_2", 3.8, 2.6);
    engine::Button* playOver = cut.Overlay("Tutorial Play", {560, 190}, "menu.play", "PLAY");
    TutorialCutScene::Follow(*playOver, RectOf(play));
    cut.Show(*playOver, 0.2, 3.6);
    engine::Button* select =
        cut.Overlay("Tutorial Select", {300, 110}, "tutorial.menu.bounty_take", "Take it");
    auto* connector = TutorialCutScene::Follow(*select, nullptr);
    cut.Show(*select, 3.8, 2.6);
    auto* bounty = cut.Finish<BountyTutorial>(kMenuTutorialIds[1], 6.6);
    bounty->playBtn = playOver;
    bounty->selectBtn = select;
    bounty->bountyConnector = connector;
    return bounty;
}

SkillsTutorial* BuildSkills(SceneObject& canvas, engine::Button* characterTab, SkillsUI* skills) {
    TutorialCutScene cut(canvas, "Skills Tutorial", {640, -150}, true);
    cut.Line("tutorial.menu.skills_1", 0.2, 3.6);
    cut.Line("tutorial.menu.skills_2", 3.8, 3.6);
    cut.Line("tutorial.menu.skills_3", 7.4, 3.0);
    engine::Button* open =
        cut.Overlay("Tutorial Character", {230, 100}, "menu.section.character", "Character");
    TutorialCutScene::Follow(*open, RectOf(characterTab));
    cut.Show(*open, 0.2, 3.6);
    engine::Button* learn =
        cut.Overlay("Tutorial Learn", {480, 56}, "tutorial.menu.skills_learn", "Learn it");
    auto* skillConnector = TutorialCutScene::Follow(*learn, nullptr);
    cut.Show(*learn, 3.8, 3.6);
    // The next tier's panel, outlined while the last line speaks of it.
    engine::Image* tier = uikit::Panel(cut.Root(), "Next Tier", uikit::Place::Centre({560, 580}),
                                       menus::kAccent.WithAlpha(0.18f));
    tier->raycastTarget = false;
    auto* tierConnector = TutorialCutScene::Follow(*tier, nullptr);
    cut.Show(*tier, 7.4, 3.0);
    cut.Show(*cut.ContinueButton(), 7.4, 3.0);
    auto* tutorial = cut.Finish<SkillsTutorial>(kMenuTutorialIds[2], 10.6);
    tutorial->openMenuBtn = open;
    tutorial->purchaseBtn = learn;
    tutorial->continueBtn = cut.ContinueButton();
    tutorial->skillsUI = skills;
    tutorial->skillConnector = skillConnector;
    tutorial->tierConnector = tierConnector;
    return tutorial;
}

MapTutorial* BuildMap(SceneObject& canvas, engine::Button* mapTile, BountyWorldsUIManager* mapUI) {
    TutorialCutScene cut(canvas, "Map Tutorial", {-820, -330}, false);
    cut.Line("tutorial.menu.map_1", 0.2, 3.6);
    cut.Line("tutorial.menu.map_2", 3.8, 3.0);
    engine::Button* open = cut.Overlay("Tutorial Map", {276, 150}, "menu.section.map", "Map");
    auto* mapConnector = TutorialCutScene::Follow(*open, RectOf(mapTile));
    cut.Show(*open, 0.2, 3.6);
    // Stands on the next world's buy button once the map is open.
    engine::Button* buy = cut.Overlay("Tutorial Buy World", {300, 110}, "tutorial.menu.map_buy", "Travel");
    auto* buyConnector = TutorialCutScene::Follow(*buy, nullptr);
    cut.Show(*buy, 3.8, 3.0);
    auto* tutorial = cut.Finish<MapTutorial>(kMenuTutorialIds[3], 7.0);
    tutorial->openMapBtn = open;
    tutorial->buyMapButton = buy;
    tutorial->mapBtnConnector = mapConnector;
    tutorial->buyBtnConnector = buyConnector;
    tutorial->mapUI = mapUI;
    return tutorial;
}
}  // namespace

void BuildMainMenuTutorials(MainMenu& menu, engine::Button* play, engine::Button* characterTab,
                            SkillsUI* skills, engine::Button* mapTile, BountyWorldsUIManager* mapUI) {
    // A root of its own: over the menus, the offers and the result screens, under the story's cut scenes.
    SceneObject* canvasObject = SceneObject::Create("Main Menu Tutorials");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->referenceResolution = {1920, 1080};
    canvas->sortingOrder = 25;
    canvasObject->AddComponent<engine::RectTransform>();

    // The character menu opens with the skills tutorial.
    if (characterTab)
        characterTab->Owner().AddComponent<HideFeatureObject>()->featureId = kCharacterMenuFeature;

    GiveGemsTutorial* gems = BuildGems(*canvasObject);
    BountyTutorial* bounty = BuildBounty(*canvasObject, play);
    SkillsTutorial* skillsTutorial = BuildSkills(*canvasObject, characterTab, skills);
    gems->nextTutorial = bounty;
    bounty->requiredTutorials = {engine::Ref<CinematicsTutorial>(gems)};
    skillsTutorial->requiredTutorials = {engine::Ref<CinematicsTutorial>(bounty)};
    // The next world costs far more than a skill level, so the map comes after the skills.
    MapTutorial* mapTutorial = BuildMap(*canvasObject, mapTile, mapUI);
    mapTutorial->requiredTutorials = {engine::Ref<CinematicsTutorial>(skillsTutorial)};
    for (MainMenuTutorial* tutorial :
         {static_cast<MainMenuTutorial*>(gems), static_cast<MainMenuTutorial*>(bounty),
          static_cast<MainMenuTutorial*>(skillsTutorial), static_cast<MainMenuTutorial*>(mapTutorial)})
        tutorial->mainMenu = &menu;
}

}  // namespace content

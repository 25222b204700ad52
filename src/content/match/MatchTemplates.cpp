// The bounty level's match tree, as the editor would have laid it out: the manager with its offer
// screen, the pause menu with its button, the HUD root, the tutorial runner (no steps yet); the result
// screen is in ResultTemplates.cpp. The level
// environment is the combat's "Arena".
#include "content/match/MatchContent.h"
#include "content/match/StoryContent.h"
#include "content/ui/MenuTemplates.h"
#include "content/ui/UiBuilder.h"
#include "match/managers/GameManagerBounty.h"
#include "match/pause/PauseMenu.h"
#include "platform/core/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "tutorials/runners/TutorialGameplayManager.h"
#include "ui/UIAlphaAnimation.h"
#include "ui/UIAnimator.h"
#include "ui/bounty/BountySelectorScreen.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using namespace content::uikit;

UIAnimator* Fade(SceneObject& o, float duration) {
    auto* group = o.AddComponent<engine::CanvasGroup>();
    group->alpha = 0.0f;
    group->blocksRaycasts = false;
    group->interactable = false;
    auto* animator = o.AddComponent<UIAnimator>();
    auto* fade = o.AddComponent<UIAlphaAnimation>();
    fade->info.cg = group;
    fade->info.duration = duration;
    animator->animations.emplace_back(fade);
    return animator;
}

// The manager with the offer screen it shows when no bounty is current.
void BuildBountyManager(SceneObject& root) {
    auto* manager = root.AddComponent<GameManagerBounty>();
    SceneObject* selector = engine::Templates::Instantiate("Bounty Selector", &root);
    manager->bountySelectorScreen = selector->GetComponent<BountySelectorScreen>();
}

void BuildPauseMenu(SceneObject& root) {
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->referenceResolution = {1920, 1080};
    canvas->sortingOrder = 20;
    root.AddComponent<engine::RectTransform>();

    // Right of the enemy's name, clear of the stacks below it (see the match HUD's top strip).
    engine::Button* pause = TextButton(root, "Pause Button", {{0.5f, 1}, {0.5f, 1}, {370, -70}, {100, 100}},
                                       "II", Color::FromHex("#2b3a4a"), {});
    // Drawn and hit over the HUD but under the revive dialog, whose shade covers it; the menu itself
    // stays over everything.
    auto* buttonLayer = pause->Owner().AddComponent<engine::Canvas>();
    buttonLayer->overrideSorting = true;
    buttonLayer->sortingOrder = 12;
    UIAnimator* buttonFade = Fade(pause->Owner(), 0.2f);

    engine::Image* shade = Panel(root, "Menu", Place::Fill(), Color{0, 0, 0, 0.6f});
    SceneObject& menuObject = shade->Owner();
    UIAnimator* menuFade = Fade(menuObject, 0.2f);
    auto* overlay = menuObject.AddComponent<engine::Button>();
    engine::Image* card = Panel(menuObject, "Card", Place::Centre({760, 560}), Color::FromHex("#1d2b3a"));
    Localize(*Text(card->Owner(), "Title", Place::Centre({700, 110}, {0, 180}), "Paused", 70), "pause.title");
    engine::Button* resume = TextButton(card->Owner(), "Continue", Place::Centre({560, 120}, {0, 20}),
                                        "Continue", Color::FromHex("#3f9d5a"), {});
    Localize(*resume->Owner().GetComponentInChildren<engine::Label>(), "pause.continue");
    engine::Button* cancel = TextButton(card->Owner(), "Cancel", Place::Centre({560, 120}, {0, -150}),
                                        "Leave the match", Color::FromHex("#b8463a"), {});
    Localize(*cancel->Owner().GetComponentInChildren<engine::Label>(), "pause.cancel");

    auto* menu = menuObject.AddComponent<PauseMenu>();
    menu->animator = menuFade;
    menu->menuId = menu->menuName = "pause";
    menu->pauseButtonAnimation = buttonFade;
    menu->pauseButton = pause;
    menu->continueButton = resume;
    menu->cancelButton = cancel;
    menu->overlayButton = overlay;
}

}  // namespace

void RegisterMatchTemplates() {
    RegisterBountyCardTemplates();
    RegisterResultTemplates();
    RegisterBountyMenuTemplates();
    RegisterStoryTemplates();
    engine::Templates::Register("Bounty Game Manager", BuildBountyManager);
    engine::Templates::Register("Pause Menu", BuildPauseMenu);
    engine::Templates::Register("Match HUD", [](SceneObject& root) {
        BuildMatchHud(root);
        engine::Templates::Instantiate(menus::kStartMenusTemplate, &root);
    });
    // The bounty and boss levels teach nothing in the match: a runner without steps.
    engine::Templates::Register("Match Tutorial", [](SceneObject& root) {
        root.AddComponent<Utilities::Tutorial::TutorialGameplayManager>();
    });
}

}  // namespace content

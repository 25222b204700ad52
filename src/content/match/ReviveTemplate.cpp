// The revive dialog of a match, as the editor would have laid it out: a shade over the fight, a card
// with the question and the four offer buttons (free, video, gems with its price, not enough gems) and
// the refusal. Each offer fades in when the dialog offers it; all are real buttons.
#include "content/match/MatchContent.h"
#include "content/ui/MenuLook.h"
#include "match/revive/ReviveScreen.h"
#include "platform/ui/Canvas.h"
#include "ui/ConfirmationMenu.h"
#include "ui/UIAnimator.h"
#include "ui/buttons/SelectableUILoader.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using namespace content::uikit;
using namespace content::menus;

const Color kFree = Color::FromHex("#3f9d5a");
const Color kAd = Color::FromHex("#3b7bbf");
const Color kGems = Color::FromHex("#8a4fc9");
const Color kNoGems = Color::FromHex("#4a5664");
const Color kRefuse = Color::FromHex("#6b3a35");

// An offer button in the card's offer slot, hidden until the dialog offers it.
engine::Button* Offer(SceneObject& card, const std::string& name, const std::string& id,
                      const std::string& english, Color color, UIAnimator*& animator) {
    engine::Button* button =
        LocalButton(card, name, Place::Centre({620, 120}, {0, 45}), id, english, color, 40);
    animator = AddShowHide(button->Owner(), false);
    return button;
}

}  // namespace

void BuildReviveScreen(SceneObject& root) {
    SceneObject* object = &Element(root, "Revive Screen", Place::Fill())->Owner();
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->referenceResolution = {1920, 1080};
    canvas->overrideSorting = true;  // nested in the HUD's canvas, it keeps an order of its own
    canvas->sortingOrder = 15;       // over the HUD and the pause button, under the pause menu

    engine::Image* shade = Panel(*object, "Dialog", Place::Fill(), Color{0, 0, 0, 0.55f});
    SceneObject& dialogObject = shade->Owner();
    // Title, subtitle, the offer slot, the gems slot under it and the refusal at the bottom, each clear
    // of the next.
    engine::Image* card = Panel(dialogObject, "Card", Place::Centre({820, 660}), kPanel);
    UIAnimator* dialogAnim =
        AddShowHide(dialogObject, false, card->Owner().GetComponent<engine::RectTransform>(), 0.85f);
    LocalText(card->Owner(), "Title", Place::Centre({760, 100}, {0, 240}), "revive.title", "Revive?", 72);
    LocalText(card->Owner(), "Subtitle", Place::Centre({760, 70}, {0, 160}), "revive.subtitle",
              "Get back into the fight with full health", 32, kMuted);

    auto* screen = object->AddComponent<ReviveScreen>();
    UIAnimator* anim = nullptr;
    screen->freeBtn = Offer(card->Owner(), "Free", "revive.free", "Revive for free", kFree, anim);
    screen->freeBtnAnim = anim;
    screen->adBtn = Offer(card->Owner(), "Watch Ad", "revive.ad", "Watch a video", kAd, anim);
    screen->adBtnAnim = anim;
    // With the video offered, the gems offer sits under it.
    engine::Button* gems = LocalButton(card->Owner(), "Gems", Place::Centre({620, 120}, {0, -95}),
                                       "revive.gems", "Revive for gems", kGems, 36);
    screen->gemsBtnAnim = AddShowHide(gems->Owner(), false);
    if (auto* label = gems->Owner().GetComponentInChildren<engine::Label>()) {
        label->Owner().GetComponent<engine::RectTransform>()->SetAnchoredPosition({-60, 0});
    }
    screen->costTxt = Text(gems->Owner(), "Cost", {{1, 0.5f}, {1, 0.5f}, {-80, 0}, {140, 80}}, "35", 44,
                           Color::FromHex("#ffe08a"));
    auto* loader = gems->Owner().AddComponent<SelectableUILoader>();
    loader->selectable = gems;
    screen->gemsBtn = loader;
    engine::Button* noGems =
        LocalButton(card->Owner(), "Not Enough Gems", Place::Centre({620, 120}, {0, -95}), "revive.no_gems",
                    "Not enough gems", kNoGems, 36);
    noGems->SetInteractable(false);
    screen->notEnoughGemsBtnAnim = AddShowHide(noGems->Owner(), false);

    engine::Button* refuse =
        LocalButton(card->Owner(), "No Thanks", {{0.5f, 0}, {0.5f, 0}, {0, 70}, {360, 80}}, "revive.refuse",
                    "No thanks", kRefuse, 30);
    auto* dialog = AddMenu<ConfirmationMenu>(dialogObject, "revive", dialogAnim);
    dialog->m_cancelButton = refuse;
    screen->dialog = dialog;
}

}  // namespace content

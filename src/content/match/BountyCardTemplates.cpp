// The bounty offer card and the offer screen that lays three of them out, as the editor would have
// built them: a tinted card with the enemy's portrait and name, the price it pays, one gold diamond per
// fame point, one red mark per difficulty step and a "new" ribbon.
#include "content/match/MatchContent.h"
#include "content/ui/MenuLook.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "ui/UIAnimator.h"
#include "ui/bounty/BountySelectorScreen.h"
#include "ui/bounty/BountySelectorUI.h"
#include "ui/bounty/BountyTintUI.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using namespace content::uikit;
using namespace content::menus;

// Both the colour the card is built with and the first entry of its default tint.
const Color kCard = Color::FromHex("#22344a");
const Color kFame = Color::FromHex("#f0c040");
const Color kDanger = Color::FromHex("#d0503c");

// A row of icons, filled by the card: centred, evenly spaced.
SceneObject& IconRow(SceneObject& card, const std::string& name, glm::vec2 position) {
    // The row is 190 wide and its icons keep their own size: four fame icons take 4 * 30 + 3 * 12
    // = 156, three difficulty marks 3 * 40 + 2 * 12 = 144.
    SceneObject& row = Element(card, name, Place::Centre({190, 40}, position))->Owner();
    auto* layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(12);
    layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    layout->SetChildControl(false, false);
    // Without forced expansion the spare width stays outside the icons, so a short row sits
    // together in the middle.
    layout->SetChildForceExpand(false, false);
    return row;
}

void Icon(SceneObject& root, Color color, glm::vec2 size) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    root.AddComponent<engine::Image>()->color = color;
    // The icons lie over the card's button; as raycast targets they would catch presses meant for
    // it.
    root.GetComponent<engine::Image>()->raycastTarget = false;
}

// The root keeps the card's fixed size for the screen's layout row and carries the logic; the
// visible parts go under Body, which can scale without moving the neighbouring cards. The
// selection frame is a sibling of Body, so it animates on its own.
void BuildBountyCard(SceneObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({460, 640});
    auto* card = root.AddComponent<BountySelectorUI>();

    // Everything on the card fades and grows in when it opens.
    SceneObject& body = Element(root, "Body", Place::Fill())->Owner();
    card->openAnim = AddShowHide(body, false, body.GetComponent<engine::RectTransform>(), 0.85f);
    engine::Image* background = Panel(body, "Background", Place::Fill(), kCard);
    // The button covers the whole card. Each image laid over it has its raycast target switched
    // off, so a press on the portrait or the ribbon still selects the card.
    auto* button = background->Owner().AddComponent<engine::Button>();
    card->selectButton = button;
    engine::Image* portrait =
        Panel(body, "Portrait", {{0.5f, 1}, {0.5f, 1}, {0, -190}, {300, 260}}, Color::FromHex("#5a6e84"));
    portrait->raycastTarget = false;
    card->thumbnail = portrait;
    card->connectTo = portrait->Rect();  // where a tutorial's pointer stands on the card
    // Measured from the bottom of the 640 high card, the name covers 245 to 305, the icon rows 205
    // to 245, the price 90 to 170 and the hint 25 to 65. Moving one means checking its neighbours.
    engine::Label* name = Text(body, "Name", {{0, 1}, {1, 1}, {0, -365}, {-40, 60}}, "", 40, kText);
    name->bold = true;
    card->nameLoc = Localize(*name, "");
    engine::Label* price = Text(body, "Price", {{0, 0}, {1, 0}, {0, 130}, {-40, 80}}, "$--", 64, kAccent);
    price->bold = true;
    card->priceText = price;
    engine::Label* reward = LocalText(body, "Reward", {{0, 0}, {1, 0}, {0, 185}, {-40, 40}},
                                      "bounty.card.reward", "Reward", 28, kMuted);
    card->famePointsContainer = &IconRow(body, "Fame Points", {-100, -95});
    card->difficultyContainer = &IconRow(body, "Difficulty", {100, -95});
    // The rows start empty; the card gets each row together with the template of the icon that
    // belongs in it.
    card->famePointsTemplate = engine::Template("Bounty Fame Icon");
    card->difficultyTemplate = engine::Template("Bounty Difficulty Icon");
    engine::Image* divider = Panel(body, "Divider", {{0, 0}, {1, 0}, {0, 85}, {-80, 4}}, kMuted);
    divider->raycastTarget = false;
    engine::Image* ribbon = Panel(body, "New", {{1, 1}, {1, 1}, {-70, -40}, {150, 56}}, kAccent);
    ribbon->raycastTarget = false;
    engine::Label* ribbonText = LocalText(ribbon->Owner(), "Text", Place::Fill(), "bounty.card.new", "NEW",
                                          30, Color::FromHex("#1a1206"));
    ribbonText->bold = true;
    // The ribbon's whole object is handed over, so its text goes with it.
    card->newTextContainer = &ribbon->Owner();
    engine::Label* accepted = LocalText(body, "Hint", {{0, 0}, {1, 0}, {0, 45}, {-40, 40}},
                                        "bounty.card.pick", "Tap to take it", 28, kMuted);

    // The chosen card lights its frame.
    SceneObject& frame = Element(root, "Selected", Place::Fill(-10))->Owner();
    // The frame reaches 10 beyond the card on each side and its bars are 8 thick, which leaves a
    // gap of 2 between bar and card.
    Panel(frame, "Top", {{0, 1}, {1, 1}, {0, -4}, {0, 8}}, kAccent)->raycastTarget = false;
    Panel(frame, "Bottom", {{0, 0}, {1, 0}, {0, 4}, {0, 8}}, kAccent)->raycastTarget = false;
    Panel(frame, "Left", {{0, 0}, {0, 1}, {4, 0}, {8, 0}}, kAccent)->raycastTarget = false;
    Panel(frame, "Right", {{1, 0}, {1, 1}, {-4, 0}, {8, 0}}, kAccent)->raycastTarget = false;
    card->selectedAnim = AddShowHide(frame, false);

    auto* tint = root.AddComponent<BountyTintUI>();
    tint->ui = card;
    tint->background = background;
    tint->texts = {name, reward};
    // Despite the variable's name, this is the "Tap to take it" hint.
    tint->acceptedText = accepted;
    tint->dividers = {divider};
    tint->image = portrait;
    // The values are positional, in the same order for all three tints. Here the first and last
    // repeat the colours the background and portrait were built with.
    tint->defaultTint = {kCard, {}, kText, kMuted, kDanger, kMuted, Color::FromHex("#5a6e84")};
    tint->mediumTint = {Color::FromHex("#4a3c1c"), {}, kText, kFame, Color::FromHex("#f08c30"), kFame,
                        Color::FromHex("#8a7a50")};
    tint->dangerTint = {Color::FromHex("#4a1c1c"), {}, kText, kDanger, Color::FromHex("#ff4a3a"), kDanger,
                        Color::FromHex("#8a5050")};
}

void BuildBountySelector(SceneObject& root) {
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->referenceResolution = {1920, 1080};
    // Above the match HUD, whose canvas uses 10.
    canvas->sortingOrder = 15;
    root.AddComponent<engine::RectTransform>();
    engine::Image* shade = Panel(root, "Screen", Place::Fill(), Color{0.02f, 0.04f, 0.07f, 0.85f});
    SceneObject& screenObject = shade->Owner();
    auto* screen = root.AddComponent<BountySelectorScreen>();
    screen->anim = AddShowHide(screenObject, false);
    LocalText(screenObject, "Title", {{0, 1}, {1, 1}, {0, -110}, {0, 100}}, "bounty.select.title",
              "Choose your bounty", 72, kText)
        ->bold = true;
    LocalText(screenObject, "Subtitle", {{0, 1}, {1, 1}, {0, -180}, {0, 50}}, "bounty.select.subtitle",
              "Two tries at the one you take", 34, kMuted);
    // Three cards and their gaps take 3 * 460 + 2 * 60 = 1500 of the 1560; the height of 660 is a
    // card plus the 10 its selection frame adds above and below.
    SceneObject& row = Element(screenObject, "Cards", Place::Centre({1560, 660}, {0, -60}))->Owner();
    auto* layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(60);
    layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    layout->SetChildControl(false, false);
    layout->SetChildForceExpand(false, false);
    screen->container = &row;
    screen->cardTemplate = engine::Template("Bounty Card");
}

}  // namespace

// The icons come first, then the card that names them, then the screen that names the card. The
// names are the only link, and the current bounty strip of the main menu uses the two icon names
// as well, so a rename has to be made in each place.
void RegisterBountyCardTemplates() {
    engine::Templates::Register("Bounty Fame Icon", [](SceneObject& o) { Icon(o, kFame, {30, 30}); });
    engine::Templates::Register("Bounty Difficulty Icon", [](SceneObject& o) { Icon(o, kDanger, {40, 22}); });
    engine::Templates::Register("Bounty Card", BuildBountyCard);
    engine::Templates::Register("Bounty Selector", BuildBountySelector);
}

}  // namespace content

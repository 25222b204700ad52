// The bounty's pieces of the main menu, as the editor would have placed them: the current bounty's
// strip (shown while a bounty is current, with the tries used), the sticker album of the collection
// section (world buttons over one page of stickers) and the note shown when a match could not be played.
#include "content/match/MatchContent.h"
#include "content/ui/MenuLook.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/widgets/ScrollView.h"
#include "ui/UIAnimator.h"
#include "ui/bounty/AlbumWorldSelectorManagerUI.h"
#include "ui/bounty/AlbumWorldSelectorUI.h"
#include "ui/bounty/BountyCollectionUI.h"
#include "ui/bounty/BountySelectorUI.h"
#include "ui/bounty/BountyStickerUI.h"
#include "ui/bounty/BountyTintUI.h"
#include "ui/bounty/CurrentBountyButton.h"
#include "ui/bounty/CurrentBountyUI.h"
#include "ui/bounty/MatchMessageUI.h"
#include "ui/menus/MainMenu.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using namespace content::uikit;
using namespace content::menus;

// The bounty card has its own copies of these two colours; change both places to keep strip and
// card alike.
const Color kFame = Color::FromHex("#f0c040");
const Color kDanger = Color::FromHex("#d0503c");
// Three rows of stickers: room for the largest world on the narrowest screen.
constexpr float kPageHeight = 3 * 250 + 2 * 24;

// Children line up from the left at their own size and are neither stretched nor spread, so only
// the row's left edge and the spacing decide where they land.
SceneObject& Row(SceneObject& parent, const std::string& name, const Place& place, float spacing) {
    SceneObject& row = Element(parent, name, place)->Owner();
    auto* layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    layout->SetChildControl(false, false);
    layout->SetChildForceExpand(false, false);
    return row;
}

// 820 x 220: the current bounty's portrait, name, price, fame and difficulty marks and tries. A press
// plays it.
void BuildCurrentBounty(SceneObject& root) {
    // The text column is 820 - 280 = 540 wide with its centre moved right by 120, so it runs from
    // x 260 to 800; the portrait covers 25 to 195. Heading, name, marks and tries follow downwards
    // at 10, 50, 110 and 165 from the top.
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({820, 220});
    auto* button = root.AddComponent<CurrentBountyButton>();
    button->anim = AddShowHide(root, false);
    engine::Image* background = Panel(root, "Background", Place::Fill(), kPanel);
    auto* press = background->Owner().AddComponent<engine::Button>();
    // The menu is looked up at the moment of the press, not captured when the strip is built, so
    // no pointer can go stale here; with no menu present the press does nothing.
    press->onClick.AddPersistentListener([] {
        if (MainMenu* menu = MainMenu::Instance()) menu->HandlePlayButton();
    });
    Panel(root, "Stripe", {{0, 0}, {0, 1}, {4, 0}, {8, 0}}, kAccent)->raycastTarget = false;
    engine::Image* portrait =
        Panel(root, "Portrait", {{0, 0.5f}, {0, 0.5f}, {110, 0}, {170, 170}}, Color::FromHex("#5a6e84"));
    portrait->raycastTarget = false;
    LocalText(root, "Heading", {{0, 1}, {1, 1}, {120, -30}, {-280, 40}}, "bounty.current.title",
              "Current bounty", 28, kMuted, engine::Label::Alignment::MiddleLeft);
    engine::Label* name = Text(root, "Name", {{0, 1}, {1, 1}, {120, -75}, {-280, 50}}, "", 42, kText,
                               engine::Label::Alignment::MiddleLeft);
    name->bold = true;
    engine::Label* price = Text(root, "Price", {{1, 1}, {1, 1}, {-120, -75}, {220, 60}}, "$--", 48, kAccent,
                                engine::Label::Alignment::MiddleRight);
    price->bold = true;
    engine::Label* tries = Text(root, "Tries", {{0, 0}, {1, 0}, {120, 35}, {-280, 40}}, "", 28, kMuted,
                                engine::Label::Alignment::MiddleLeft);

    // The strip reuses the offer card's component to show the same data, but gives it no select
    // button, opening animation, selection frame or ribbon. Presses go through the background's
    // own button instead.
    auto* card = root.AddComponent<BountySelectorUI>();
    card->alwaysOpen = true;
    card->thumbnail = portrait;
    card->nameLoc = Localize(*name, "");
    card->priceText = price;
    // With the same width and alignment, the two rows differ only in where they start: fame at x
    // 260, under the name, and difficulty at 700.
    card->famePointsContainer = &Row(root, "Fame Points", {{0, 0.5f}, {1, 0.5f}, {120, -15}, {-280, 30}}, 10);
    card->difficultyContainer = &Row(root, "Difficulty", {{0, 0.5f}, {1, 0.5f}, {560, -15}, {-280, 30}}, 10);
    card->famePointsTemplate = engine::Template("Bounty Fame Icon");
    card->difficultyTemplate = engine::Template("Bounty Difficulty Icon");
    // The panel works through the card for the bounty itself and adds only the tries, which the
    // card has no label for.
    auto* panel = root.AddComponent<CurrentBountyUI>();
    panel->bountyUI = card;
    panel->triesText = tries;

    auto* tint = root.AddComponent<BountyTintUI>();
    tint->ui = card;
    tint->background = background;
    // Only the name is handed over for tinting: the heading and the tries keep the muted colour
    // they are built with, and the strip has no hint or divider to pass on.
    tint->texts = {name};
    tint->image = portrait;
    // Same order of values as the offer card's tints. The first is the strip's panel colour and
    // the last the portrait's, matching what was built above.
    tint->defaultTint = {kPanel, {}, kText, kMuted, kDanger, kMuted, Color::FromHex("#5a6e84")};
    tint->mediumTint = {Color::FromHex("#3a3020"), {}, kText, kFame, Color::FromHex("#f08c30"), kFame,
                        Color::FromHex("#8a7a50")};
    tint->dangerTint = {Color::FromHex("#3a1c1c"), {}, kText, kDanger, Color::FromHex("#ff4a3a"), kDanger,
                        Color::FromHex("#8a5050")};
}

// A sticker: the outline of the bounty, filled with its portrait and name once beaten.
void BuildSticker(SceneObject& root) {
    // This size has to equal the album grid's cell, and its height is also the 250 in kPageHeight.
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({200, 250});
    auto* sticker = root.AddComponent<BountyStickerUI>();
    engine::Image* blank = Panel(root, "Blank", Place::Fill(), kPanelLight);
    // Neither this nor the other images of a sticker take raycasts, which leaves drags to the hit
    // area behind the page.
    blank->raycastTarget = false;
    engine::Image* shadow =
        Panel(root, "Outline", {{0.5f, 1}, {0.5f, 1}, {0, -90}, {140, 140}}, Color::FromHex("#1b2836"));
    shadow->raycastTarget = false;
    // The outline and the portrait below have the same place and size, so the revealed picture
    // lands exactly on its silhouette.
    sticker->thumbnail1 = shadow;
    Text(root, "Unknown", {{0.5f, 1}, {0.5f, 1}, {0, -90}, {140, 140}}, "?", 80, kMuted);
    // The revealed side is created last and its paper fills the whole sticker, so it covers the
    // outline and the question mark; neither has to be hidden.
    SceneObject& revealed = Element(root, "Sticker", Place::Fill())->Owner();
    sticker->stickerAnim = AddShowHide(revealed, false, revealed.GetComponent<engine::RectTransform>(), 0.7f);
    Panel(revealed, "Paper", Place::Fill(), Color::FromHex("#e8dcc0"))->raycastTarget = false;
    engine::Image* portrait =
        Panel(revealed, "Portrait", {{0.5f, 1}, {0.5f, 1}, {0, -90}, {140, 140}}, Color::FromHex("#5a6e84"));
    portrait->raycastTarget = false;
    sticker->thumbnail2 = portrait;
    engine::Label* name =
        Text(revealed, "Name", {{0, 0}, {1, 0}, {0, 40}, {-20, 50}}, "", 26, Color::FromHex("#2a2018"));
    name->bold = true;
    sticker->nameLoc = Localize(*name, "");
}

// The face carries the button and fills the 320 by 90 root; the picture, the two bars and the
// dimming lie over it without taking raycasts. The picture covers x 15 to 75 and the name 100 to
// 310.
void BuildWorldButton(SceneObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({320, 90});
    auto* button = root.AddComponent<AlbumWorldSelectorUI>();
    engine::Image* face = Panel(root, "Face", Place::Fill(), kButton);
    button->selectButton = face->Owner().AddComponent<engine::Button>();
    engine::Image* picture = Panel(root, "Picture", {{0, 0.5f}, {0, 0.5f}, {45, 0}, {60, 60}}, kPanelLight);
    picture->raycastTarget = false;
    button->thumbnail = picture;
    engine::Label* name = Text(root, "Name", {{0, 0}, {1, 1}, {45, 0}, {-110, 0}}, "", 26, kText);
    button->nameLoc = Localize(*name, "");
    engine::Image* selected = Panel(root, "Selected", {{0, 0}, {1, 0}, {0, 4}, {0, 8}}, kAccent);
    selected->raycastTarget = false;
    button->m_selectedAnim = AddShowHide(selected->Owner(), false);
    // Takes exactly the place of the selected bar, so the two are alternatives: shown together,
    // this one would be drawn over the accent colour.
    engine::Image* plain = Panel(root, "Default", {{0, 0}, {1, 0}, {0, 4}, {0, 8}}, kMuted.WithAlpha(0.4f));
    plain->raycastTarget = false;
    button->m_defaultAnim = AddShowHide(plain->Owner(), false);
    // A world not reached yet is dimmed.
    engine::Image* locked = Panel(root, "Locked", Place::Fill(), Color{0.05f, 0.07f, 0.1f, 0.75f});
    // The dimming covers the whole face, yet it does not stop a press from reaching the button by
    // itself.
    locked->raycastTarget = false;
    button->m_lockedAnim = AddShowHide(locked->Owner(), true);
}

// Fills the collection section's body.
void BuildAlbum(SceneObject& root) {
    // The root stretches to all four edges of its parent, and the parts below are placed from
    // those edges. Two components share the root: one gets the row for the world buttons, the
    // other the title, the count and the sticker grid. Each receives a container and the template
    // to fill it with.
    root.AddComponent<engine::RectTransform>();
    auto* rt = root.GetComponent<engine::RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    // Covers 155 to 245 below the top, with 80 free at either side. Five buttons need 5 * 320 + 4
    // * 20 = 1680, which fits the 1760 left in a body 1920 wide.
    SceneObject& worlds = Row(root, "Worlds", {{0, 1}, {1, 1}, {0, -200}, {-160, 90}}, 20);
    auto* selector = root.AddComponent<AlbumWorldSelectorManagerUI>();
    selector->container = &worlds;
    selector->buttonTemplate = engine::Template("Album World Button");
    auto* page = root.AddComponent<BountyCollectionUI>();
    engine::Label* title = Text(root, "World", {{0, 1}, {0.5f, 1}, {80, -290}, {-80, 60}}, "", 44, kText,
                                engine::Label::Alignment::MiddleLeft);
    title->bold = true;
    page->titleLoc = Localize(*title, "");
    page->amountTxt = Text(root, "Count", {{0.5f, 1}, {1, 1}, {-80, -290}, {-80, 60}}, "", 40, kAccent,
                           engine::Label::Alignment::MiddleRight);
    // The page scrolls up and down inside its frame: a world's stickers take more rows than a short
    // screen has room for.
    SceneObject& view = Element(root, "Stickers", {{0, 0}, {1, 1}, {0, -160}, {-160, -380}})->Owner();
    // The frame starts 350 below the top, 30 under the title line, and ends 30 above the bottom.
    // The content can be taller than that, so without the clip stickers would be drawn over the
    // title and the world buttons.
    view.AddComponent<engine::RectClip>();
    // Invisible but still a raycast target, so a drag can also begin in the gaps between stickers.
    Panel(view, "Hit Area", Place::Fill(), Color{0, 0, 0, 0});  // takes the drags
    engine::RectTransform* content =
        Element(view, "Content", {{0, 1}, {1, 1}, {0, -kPageHeight / 2}, {0, kPageHeight}});
    auto* scroll = view.AddComponent<engine::ScrollView>();
    // The content is pinned to the frame's top edge and moved down by half its height, so the
    // first row shows first. In a body 1080 high the frame is 700 tall and the content 798, which
    // leaves 98 to scroll.
    scroll->content = content;
    scroll->horizontal = false;
    SceneObject& grid = content->Owner();
    auto* layout = grid.AddComponent<engine::GridLayoutGroup>();
    // Cell height and spacing are the same 250 and 24 that kPageHeight is made of. The content
    // does not grow with the number of stickers: a fourth row would need 4 * 250 + 3 * 24 = 1072,
    // so the constant has to change along with the rows.
    layout->SetCellSize({200, 250});
    layout->SetSpacing({24, 24});
    page->container = &grid;
    page->stickerTemplate = engine::Template("Bounty Sticker");
}

void BuildMatchMessage(SceneObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    // Anchored to the middle of the top edge, so the note keeps its distance from the top whatever
    // the screen's height.
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetAnchoredPosition({0, -200});
    rt->SetSizeDelta({1100, 110});
    auto* note = root.AddComponent<MatchMessageUI>();
    note->anim = AddShowHide(root, false);
    // The note lies over the menu, and its background must not catch presses meant for what is
    // beneath.
    Panel(root, "Background", Place::Fill(), Color::FromHex("#5a2a22"))->raycastTarget = false;
    engine::Label* text = Text(root, "Text", Place::Fill(20), "", 34, kText);
    // The margin of 20 leaves 1060 by 70 for the text, so a long message has to break into lines.
    text->wrap = true;
    note->message = Localize(*text, "");
}

}  // namespace

// The sticker and the world button are registered ahead of the album that refers to them by name.
// The strip's icon templates are registered with the bounty card, so RegisterBountyCardTemplates
// is needed too.
void RegisterBountyMenuTemplates() {
    engine::Templates::Register("Current Bounty Panel", BuildCurrentBounty);
    engine::Templates::Register("Bounty Sticker", BuildSticker);
    engine::Templates::Register("Album World Button", BuildWorldButton);
    engine::Templates::Register("Sticker Album", BuildAlbum);
    engine::Templates::Register("Match Message", BuildMatchMessage);
}

}  // namespace content

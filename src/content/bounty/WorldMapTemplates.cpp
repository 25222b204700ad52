// The map section's body: the worlds in one strip that scrolls sideways, each world a card that shows
// whether it is passed, current, for sale or locked, and the badge that lights up on the map buttons
// while the next world is affordable.
#include <string>

#include "content/bounty/WorldMapContent.h"
#include "content/ui/MenuLook.h"
#include "content/ui/MenuTemplates.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/widgets/ScrollView.h"
#include "ui/UIAnimator.h"
#include "ui/bounty/BountyWorldUI.h"
#include "ui/bounty/BountyWorldsUIManager.h"
#include "ui/bounty/MapPurchaseNotification.h"
#include "ui/widgets/SyncedText.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using namespace content::uikit;
using namespace content::menus;

// Low enough for the map frame of the widest phones (2400 x 1080).
constexpr glm::vec2 kCard{420, 440};
// The dotted line between two cards is five dots at a step of 30, so 5 x 30 gives this width.
// BuildDottedLine hard-codes the count and the step, so change all three together.
constexpr float kDotted = 150;
// This is both the band's first colour and the card's dangerColor, while kExtreme below only goes
// to the card's script.
const Color kDanger = Color::FromHex("#d08030");
const Color kExtreme = Color::FromHex("#d0403c");
const Color kBuy = Color::FromHex("#3f9a5a");

// Hands the same image back, so it can wrap a Panel call in place. With raycastTarget off, a
// decoration lets touches through to the purchase button or to the strip's drag area beneath it.
engine::Image* Quiet(engine::Image* image) {
    image->raycastTarget = false;
    return image;
}

// The card's picture: the world's colour with two hills and a sun, so a world reads as a place.
void BuildPicture(SceneObject& card, BountyWorldUI& ui) {
    // Stretched across the card less 40, so 380 wide, with its centre 120 below the top edge. At
    // 200 high it covers 20 to 220 below the top, and the name starts right under it.
    engine::Image* picture =
        Quiet(Panel(card, "Picture", {{0, 1}, {1, 1}, {0, -120}, {-40, 200}}, Color::FromHex("#4a6a5a")));
    ui.thumbnailImg = picture;
    // The hills are meant to hang over the picture's edges, and without this clip they would spill
    // onto the card. The second one spans -60 to 280 from the middle, while the picture ends at
    // 190.
    picture->Owner().AddComponent<engine::RectClip>();
    engine::Image* sun = Quiet(
        Panel(picture->Owner(), "Sun", {{1, 1}, {1, 1}, {-70, -60}, {60, 60}}, Color{1, 0.95f, 0.8f, 0.55f}));
    sun->outline = engine::Image::Outline::Ellipse;
    // Each hill is centred on the picture's bottom edge, so only its upper half shows: the one 150
    // high rises 75. They are black at partial opacity, which darkens whatever colour the picture
    // has instead of needing a shade per world.
    const struct { float x, width, height, shade; } hills[] = {{-90, 300, 150, 0.25f}, {110, 340, 110, 0.4f}};
    for (const auto& hill : hills) {
        engine::Image* shape = Quiet(Panel(picture->Owner(), "Hill",
                                           {{0.5f, 0}, {0.5f, 0}, {hill.x, 0}, {hill.width, hill.height}},
                                           Color{0, 0, 0, hill.shade}));
        shape->outline = engine::Image::Outline::Ellipse;
    }
    // The warning over the picture: its colour and its marks tell danger from extreme danger.
    SceneObject& danger = Element(picture->Owner(), "Danger", {{0, 0}, {1, 0}, {0, 36}, {0, 72}})->Owner();
    // The animator sits on the parent of the band, the text and the marks, so the whole warning
    // shows and hides as one.
    ui.dangerOverlayAnim = AddShowHide(danger, false);
    ui.dangerOverlayImage = Quiet(Panel(danger, "Band", Place::Fill(), kDanger));
    LocalText(danger, "Warning", {{0, 0}, {0.6f, 1}, {20, 0}, {-20, 0}}, "map.danger", "DANGER", 32, kText,
              engine::Label::Alignment::MiddleLeft)
        ->bold = true;
    // Counted back from the right edge: the marks land at -144, -92 and -40, so the last one keeps
    // its place by the edge and the list below runs from left to right.
    for (int k = 0; k < 3; ++k) {
        engine::Label* mark =
            Text(danger, "Mark " + std::to_string(k),
                 {{1, 0.5f}, {1, 0.5f}, {-40.0f - 52.0f * (2 - k), 0}, {48, 48}}, "\u2620", 40, kText);
        // The script gets the mark's object and not its label, in left to right order.
        ui.dangerLevels.emplace_back(&mark->Owner());
    }
}

// The foot of the card, one look per state: passed, current, locked, for sale and too dear.
void BuildLooks(SceneObject& card, BountyWorldUI& ui) {
    // One place shared by the looks and the button, 380 wide and 20 to 120 above the card's bottom
    // edge. Moving it moves them together, so the button stays exactly over the sale looks.
    const Place foot{{0, 0}, {1, 0}, {0, 70}, {-40, 100}};
    SceneObject& passed = Element(card, "Passed", foot)->Owner();
    ui.defaultAnim = AddShowHide(passed, false);
    LocalText(passed, "Text", Place::Fill(), "map.passed", "\u2713 Passed", 36, kMuted);

    // Fills the whole card, unlike the passed look, because its accent bars run along the card's
    // top and bottom edges. The parent has the card's own size, so foot still lands in the same
    // spot inside it.
    SceneObject& current = Element(card, "Current", Place::Fill())->Owner();
    ui.selectedAnim = AddShowHide(current, false);
    Quiet(Panel(current, "Top Edge", {{0, 1}, {1, 1}, {0, -4}, {0, 8}}, kAccent));
    Quiet(Panel(current, "Bottom Edge", {{0, 0}, {1, 0}, {0, 4}, {0, 8}}, kAccent));
    LocalText(current, "Text", foot, "map.current", "You are here", 38, kAccent)->bold = true;

    // Covers the whole card too, so that the shade dims the picture, name and price and not just
    // the foot.
    SceneObject& locked = Element(card, "Locked", Place::Fill())->Owner();
    ui.lockedAnim = AddShowHide(locked, false);
    Quiet(Panel(locked, "Shade", Place::Fill(), Color{0.04f, 0.06f, 0.09f, 0.72f}));
    LocalText(locked, "Text", foot, "map.locked", "Locked", 36, kMuted);

    SceneObject& buy = Element(card, "Can Buy", foot)->Owner();
    ui.canPurchaseAnim = AddShowHide(buy, false);
    Quiet(Panel(buy, "Face", Place::Fill(), kBuy));
    LocalText(buy, "Text", Place::Fill(), "map.buy", "BUY", 44, kText)->bold = true;

    SceneObject& dear = Element(card, "Too Dear", foot)->Owner();
    ui.cantPurchaseAnim = AddShowHide(dear, false);
    Quiet(Panel(dear, "Face", Place::Fill(), kPanel));
    LocalText(dear, "Text", Place::Fill(), "map.too_dear", "Not enough money", 32, kMuted);

    // One button over both sale looks: a press on a card too dear says why nothing was bought.
    engine::Image* press = Panel(card, "Purchase Button", foot, Color{0, 0, 0, 0});
    // The panel is fully transparent but, unlike the decorations, is not passed through Quiet: it
    // has to stay a raycast target or the button would get no presses.
    ui.purchaseBtn = press->Owner().AddComponent<engine::Button>();
    ui.btnRT = press->Rect();
}

// The card sets its own size because the strip's layout group only places its children and doesn't
// size them.
void BuildWorldCard(SceneObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(kCard);
    auto* ui = root.AddComponent<BountyWorldUI>();
    ui->dangerColor = kDanger;
    ui->extremeDangerColor = kExtreme;
    Quiet(Panel(root, "Frame", Place::Fill(), kPanelLight));
    BuildPicture(root, *ui);
    // Positions are centres: 252 down and 56 high gives 224 to 280 below the top, and the price
    // line follows at once from 280.
    engine::Label* name = Text(root, "Name", {{0, 1}, {1, 1}, {0, -252}, {-30, 56}}, "", 42, kText);
    name->bold = true;
    ui->titleTranslation = Localize(*name, "");
    engine::Label* price = Text(root, "Price", {{0, 1}, {1, 1}, {0, -302}, {-60, 44}}, "", 38, kAccent);
    // The script writes the cost through this SyncedText and not to the label, so a second label
    // showing the price would only need adding to its list.
    auto* cost = price->Owner().AddComponent<SyncedText>();
    cost->texts = {price};
    ui->costText = cost;
    // Comes last so that the looks lie over the picture, name and price; built earlier, the locked
    // shade would end up beneath them.
    BuildLooks(root, *ui);
}

void BuildDottedLine(SceneObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({kDotted, 40});
    for (int i = 0; i < 5; ++i) {
        // Centres fall at 15, 45, 75, 105 and 135 from the left, which leaves half a step free at
        // both ends of the 150.
        engine::Image* dot = Quiet(Panel(
            root, "Dot", {{0, 0.5f}, {0, 0.5f}, {15.0f + 30.0f * i, 0}, {14, 14}}, kMuted.WithAlpha(0.7f)));
        dot->outline = engine::Image::Outline::Ellipse;
    }
}

// Narrower than a card but just as high, so it lines up with the cards in the strip.
void BuildComingSoon(SceneObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({300, kCard.y});
    Quiet(Panel(root, "Frame", Place::Fill(), kPanel));
    engine::Label* text = LocalText(root, "Text", Place::Fill(30), "map.coming_soon",
                                    "More worlds are on their way", 34, kMuted);
    // The inset of 30 leaves 240 of the 300, too little for the sentence on one line.
    text->wrap = true;
}

// Draws nothing: its width of 40 is all the layout group needs to leave a gap.
void BuildEmptySpace(SceneObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({40, kCard.y});
}

// Fills the map section's frame below its title.
void BuildMapBody(SceneObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    // Sized 156 less than the frame and moved 62 down, so 78 + 62 = 140 stays free at the top for
    // the title and 78 - 62 = 16 at the bottom. The sides keep 20 each.
    SceneObject& view = Element(root, "Worlds", {{0, 0}, {1, 1}, {0, -62}, {-40, -156}})->Owner();
    view.AddComponent<engine::RectClip>();
    // Built before the strip so that it lies under the cards and doesn't cover their buttons.
    Panel(view, "Hit Area", Place::Fill(), Color{0, 0, 0, 0});  // takes the drags between the cards
    // Anchor and pivot are both at the left middle, so the strip extends to the right as it gets
    // wider and its first card stays at the view's left edge.
    engine::RectTransform* strip =
        Element(view, "Strip", {{0, 0.5f}, {0, 0.5f}, {0, 0}, {kCard.x, kCard.y}, {0, 0.5f}});
    auto* layout = strip->Owner().AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    // The group leaves widths and heights alone, so the sizes set by the templates (420, 150, 300
    // and 40 wide) are what it lays out.
    layout->SetChildControl(false, false);
    layout->SetChildForceExpand(false, false);
    auto* scroll = view.AddComponent<engine::ScrollView>();
    scroll->content = strip;
    scroll->vertical = false;
    auto* map = root.AddComponent<BountyWorldsUIManager>();
    map->container = strip;
    map->m_scroll = scroll;
    // The names must match the ones registered at the end of this file. Only the card's is a
    // shared constant; the other three are written out in both places.
    map->worldCardTemplate = engine::Template(kWorldCardTemplate);
    map->dottedLineTemplate = engine::Template("World Map Dotted Line");
    map->comingSoon = engine::Template("World Map Coming Soon");
    map->emptySpace = engine::Template("World Map Empty Space");
}

// A round mark at the top right corner of the button it is put on.
void BuildBadge(SceneObject& root) {
    // The centre sits 14 in and 14 down from the button's corner. With a radius of 23 the mark
    // reaches 9 past both edges.
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetAnchoredPosition({-14, -14});
    rt->SetSizeDelta({46, 46});
    auto* badge = root.AddComponent<MapPurchaseNotification>();
    badge->anim = AddShowHide(root, false);
    engine::Image* dot = Quiet(Panel(root, "Dot", Place::Fill(), kAccent));
    dot->outline = engine::Image::Outline::Ellipse;
    Text(root, "Mark", Place::Fill(), "<b>!</b>", 34, Color::FromHex("#1a1206"));
}

}  // namespace

void RegisterWorldMapTemplates() {
    engine::Templates::Register(kWorldCardTemplate, BuildWorldCard);
    engine::Templates::Register("World Map Dotted Line", BuildDottedLine);
    engine::Templates::Register("World Map Coming Soon", BuildComingSoon);
    engine::Templates::Register("World Map Empty Space", BuildEmptySpace);
    // The name is the menu's section prefix plus the section's id, so it has to follow the prefix
    // instead of being spelled out here.
    engine::Templates::Register(std::string(menus::kSectionBodyPrefix) + "map", BuildMapBody);
    engine::Templates::Register(kMapPurchaseBadge, BuildBadge);
}

}  // namespace content

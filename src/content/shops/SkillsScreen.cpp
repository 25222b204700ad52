// The skills screen: the tree as a row of tier panels to scroll through, each with its buy button and a
// card per skill.
#include "content/shops/ShopContent.h"
#include "content/shops/ShopLook.h"
#include "platform/core/Templates.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/widgets/ScrollView.h"
#include "ui/shops/skills/SkillsUI.h"

namespace content::shops {

namespace {
constexpr const char* kTierPanel = "Skill Tier Panel";
constexpr const char* kSkillCard = "Skill Card";
// Used both for a tier panel's width and for the starting width of the list's content, so the two
// change together.
constexpr float kTierWidth = 540;

void BuildSkillCard(engine::SceneObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({480, 56});
    Panel(root, "Card", Place::Fill(), kPanelLight)->raycastTarget = false;
    auto* card = root.AddComponent<SkillContainerUI>();
    // The sign that a skill can be bought is this 6 wide stripe on the card's left edge. The Buy
    // button is not part of that look.
    auto* stripe = Look(root, "Can", {{0, 0}, {0, 1}, {3, 0}, {6, 0}});
    Panel(stripe->Owner(), "Stripe", Place::Fill(), kBuy)->raycastTarget = false;
    card->canPurchaseAnim = stripe;
    card->title = Text(root, "Title", {{0, 1}, {0, 1}, {16, -16}, {300, 28}, {0, 0.5f}}, "", 23, kText,
                       engine::Label::Alignment::MiddleLeft);
    card->title->bold = true;
    card->content = Text(root, "Effect", {{0, 0}, {0, 0}, {16, 14}, {300, 24}, {0, 0.5f}}, "", 19, kMuted,
                         engine::Label::Alignment::MiddleLeft);
    engine::Label* price = PriceText(root, "Price", {{1, 0.5f}, {1, 0.5f}, {-200, 0}, {150, 40}}, kMoney, 28);
    card->pricesTxt = Synced(*price);
    card->purchaseBtn = menus::LocalButton(root, "Buy", {{1, 0.5f}, {1, 0.5f}, {-62, 0}, {104, 44}},
                                           "shop.buy", "Buy", kBuy, 26);
    UIAnimator* cant = Look(root, "Not Enough", {{1, 0.5f}, {1, 0.5f}, {-62, 0}, {104, 44}});
    menus::LocalText(cant->Owner(), "Text", Place::Fill(), "shop.not_enough", "Not enough", 20, kShort);
    card->cantPurchaseAnim = cant;
    // Takes the same rectangle as Buy and is made after it, so its opaque badge covers the button
    // once the skill is at its highest level.
    UIAnimator* max = Look(root, "Max", {{1, 0.5f}, {1, 0.5f}, {-62, 0}, {104, 44}});
    Panel(max->Owner(), "Badge", Place::Fill(), Color::FromHex("#4a3a18"))->raycastTarget = false;
    menus::LocalText(max->Owner(), "Text", Place::Fill(), "shop.max", "MAX", 24, menus::kAccent)->bold = true;
    card->maxLevelAnim = max;
}

// Four looks fill the same 480 by 64 area: can buy, cannot pay, owned and locked. They are built
// as siblings and handed to SkillTierPurchaseButtonUI, which has an animator for each; the label
// and the price are shared by the first two looks.
void BuildTierButton(engine::SceneObject& parent, SkillTierUI& panel) {
    engine::SceneObject& o =
        Element(parent, "Tier Button", {{0.5f, 1}, {0.5f, 1}, {0, -100}, {480, 64}})->Owner();
    auto* button = o.AddComponent<SkillTierPurchaseButtonUI>();
    panel.purchaseBtn = button;

    UIAnimator* can = Look(o, "Can", Place::Fill());
    engine::Button* buy = TextButton(can->Owner(), "Buy", Place::Fill(), "", kBuy, {});
    // TextButton was given an empty text, and its label is reused here for the tier's label. It is
    // fetched before the price is added, since the button then has a second Label that the search
    // could find.
    engine::Label* label = buy->Owner().GetComponentInChildren<engine::Label>();
    label->fontSize = 28;
    label->alignment = engine::Label::Alignment::MiddleLeft;
    label->Owner().GetComponent<engine::RectTransform>()->SetSizeDelta({-40, 0});
    button->labelTxt = Synced(*label);
    engine::Label* price =
        PriceText(buy->Owner(), "Price", {{1, 0.5f}, {1, 0.5f}, {-90, 0}, {160, 40}}, kMoney, 30);
    button->purchaseBtn = buy;
    button->canPurchaseAnim = can;

    UIAnimator* cant = Look(o, "Cant", Place::Fill());
    Panel(cant->Owner(), "Panel", Place::Fill(), kDisabled)->raycastTarget = false;
    // The look without enough money has two lines in its 64 height: the label 14 above the middle
    // and this reason 16 below it.
    menus::LocalText(cant->Owner(), "Text", {{0, 0.5f}, {0, 0.5f}, {150, -16}, {260, 30}},
                     "shop.not_enough_money", "Not enough money", 20, kShort);
    engine::Label* cantPrice =
        PriceText(cant->Owner(), "Price", {{1, 0.5f}, {1, 0.5f}, {-90, 0}, {160, 40}}, kMuted, 30);
    button->cantPurchaseAnim = cant;
    // One SyncedText holds the prices of both looks, so a price set through priceTxt is the same
    // whichever look shows. It sits on the Can price but also reaches the label in the other look.
    auto* prices = price->Owner().AddComponent<SyncedText>();
    prices->texts = {engine::Ref<engine::Label>(price), engine::Ref<engine::Label>(cantPrice)};
    button->priceTxt = prices;
    engine::Label* labelCopy = Text(cant->Owner(), "Label", {{0, 0.5f}, {0, 0.5f}, {150, 14}, {260, 34}}, "",
                                    26, kMuted, engine::Label::Alignment::MiddleLeft);
    // Joins the label of the Can look in labelTxt, for the same reason as the two prices: one text
    // set once, shown in either state.
    button->labelTxt->texts.emplace_back(labelCopy);

    UIAnimator* owned = Look(o, "Owned", Place::Fill());
    Panel(owned->Owner(), "Panel", Place::Fill(), Color::FromHex("#1e3a2a"))->raycastTarget = false;
    menus::LocalText(owned->Owner(), "Text", Place::Fill(), "skills.tier_owned", "Unlocked", 28, kBuy)->bold =
        true;
    button->purchasedAnim = owned;

    UIAnimator* locked = Look(o, "Locked", Place::Fill());
    Panel(locked->Owner(), "Panel", Place::Fill(), kDisabled)->raycastTarget = false;
    menus::LocalText(locked->Owner(), "Text", Place::Fill(), "skills.tier_locked", "Unlock the tier before",
                     24, kMuted);
    button->lockedAnim = locked;
}

void BuildTierPanel(engine::SceneObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({kTierWidth, 560});
    Panel(root, "Background", Place::Fill(), kCard)->raycastTarget = false;
    auto* panel = root.AddComponent<SkillTierUI>();
    engine::Label* title = Text(root, "Title", {{0, 1}, {1, 1}, {0, -36}, {-40, 52}}, "", 36, kText);
    title->bold = true;
    panel->title = Synced(*title);
    BuildTierButton(root, *panel);
    // Behind the cards: what a tier not yet reachable shows; the cards' backing covers it.
    menus::LocalText(root, "Later", {{0, 0}, {1, 1}, {0, -65}, {-40, -150}}, "skills.tier_later",
                     "Skills of a later tier", 26, kMuted);
    // At the panel's own height of 560 this area is 410 high, from 140 below the top to 10 above
    // the bottom. The tier button ends at 132, so 8 stay free between them. The "Later" text and
    // the "Locked" look use the same numbers; change the three together.
    engine::SceneObject& holder = Element(root, "Skills", {{0, 0}, {1, 1}, {0, -65}, {-40, -150}})->Owner();
    Panel(holder, "Backing", Place::Fill(), kCard)->raycastTarget = false;
    // The cards have an object of their own, beside the backing, so that the layout group does not
    // arrange the backing as if it were a card.
    engine::SceneObject& cards = Element(holder, "Cards", Place::Fill())->Owner();
    auto* column = cards.AddComponent<engine::VerticalLayoutGroup>();
    // Cards keep the 480 by 56 they were built with. With gaps of 4, six of them take 356 of the
    // 410 available at the panel's own height, while seven would need 416.
    column->SetSpacing(4);
    column->SetChildControl(false, false);
    column->SetChildForceExpand(false, false);
    column->SetChildAlignment(engine::TextAnchor::UpperCenter);
    panel->container = &cards;
    panel->cardTemplate = kSkillCard;
    // Shows or hides the holder as a whole, backing and cards together. With this and lockedAnim
    // both hidden, the "Later" text under them is what remains.
    panel->unlockedAnim = menus::AddShowHide(holder, false);
    UIAnimator* locked = Look(root, "Locked", {{0, 0}, {1, 1}, {0, -65}, {-40, -150}});
    Panel(locked->Owner(), "Shade", Place::Fill(), Color::FromHex("#18222e"))->raycastTarget = false;
    menus::LocalText(locked->Owner(), "Text", Place::Centre({440, 120}), "skills.tier_next",
                     "Unlock this tier to learn its skills", 28, kText);
    panel->lockedAnim = locked;
}

void BuildSkillsBody(engine::SceneObject& root) {
    PlaceSectionBody(root);
    auto* screen = root.AddComponent<SkillsUI>();
    // Set before the list is made, because the row below takes its spacing and its side padding
    // from these fields. Three tiers, for example, take 40 + 3 * 540 + 2 * 60 + 40 = 1820.
    screen->spacing = 60;
    screen->offset = 40;
    // The content is tied to the left edge at full height with its pivot on the left, so a greater
    // width extends it to the right. It starts one tier wide, and nothing in this builder widens
    // it.
    engine::ScrollView* scroll = SidewaysList(root, {{0, 0}, {0, 1}, {0, 0}, {kTierWidth, 0}, {0, 0.5f}},
                                              screen->spacing, engine::TextAnchor::MiddleLeft);
    // The panels take the list's height, whatever the screen's shape.
    auto* row = scroll->content->Owner().GetComponent<engine::HorizontalLayoutGroup>();
    row->SetPadding({screen->offset, screen->offset, 10, 10});
    // Row turns off control of both sizes; this turns it back on for the height alone. The 560 set
    // in BuildTierPanel then gives way to the list's height less 10 above and 10 below, while the
    // width stays at kTierWidth.
    row->SetChildControl(false, true);
    row->SetChildForceExpand(false, true);
    screen->m_scroll = scroll;
    screen->container = &scroll->content->Owner();
    screen->tierTemplate = kTierPanel;
}

}  // namespace

// The card and panel names are the same constants that the builders store in cardTemplate and
// tierTemplate, so the lookups by name match. The screen itself goes under the section prefix
// followed by "character".
void RegisterSkillsScreen() {
    engine::Templates::Register(kSkillCard, BuildSkillCard);
    engine::Templates::Register(kTierPanel, BuildTierPanel);
    engine::Templates::Register(std::string(kSectionBodyPrefix) + "character", BuildSkillsBody);
}

}  // namespace content::shops

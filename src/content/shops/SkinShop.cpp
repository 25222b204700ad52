// The skin shop: the current skin's picture, its line's levels and the next one for gems on the left;
// the owned lines to switch between; today's skins for sale on the right, with the skip of the wait.
#include "content/shops/ShopContent.h"
#include "content/shops/ShopLook.h"
#include "platform/core/Templates.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "progression/skins/DailySkinsManager.h"
#include "ui/shops/skins/BuySkinUI.h"
#include "ui/shops/skins/CurrentSkinSelectorUI.h"
#include "ui/shops/skins/DailySkinsUIManager.h"
#include "ui/shops/skins/PurchasedSkinsUI.h"
#include "ui/shops/skins/ShowCurrentSkinUI.h"
#include "ui/shops/skins/SkinContainerSelectorUI.h"
#include "ui/shops/skins/SkinLevelSelectorUI.h"

namespace content::shops {

namespace {
constexpr const char* kLineButton = "Skin Line Button";
constexpr const char* kLevelButton = "Skin Level Button";
// Both card names lead to BuildSaleCard and differ in the height it is given.
constexpr const char* kSaleCard = "Skin Sale Card";
constexpr const char* kDailyCard = "Daily Skin Card";

// A frame that lights when selected.
UIAnimator* Selected(engine::SceneObject& o) {
    UIAnimator* look = Look(o, "Selected", Place::Fill(-5));
    Panel(look->Owner(), "Frame", Place::Fill(), menus::kAccent)->raycastTarget = false;
    // The frame reaches 5 beyond the element on each side. Moved behind its siblings, it shows as
    // a rim around the button and does not cover the picture.
    look->Owner().SetSiblingIndex(0);
    return look;
}

void BuildLineButton(engine::SceneObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({110, 110});
    auto* selector = root.AddComponent<SkinContainerSelectorUI>();
    selector->m_selectedAnim = Selected(root);
    engine::Button* button = TextButton(root, "Button", Place::Fill(), "", kPanelLight, {});
    selector->m_selectBtn = button;
    // An empty holder with a margin of 6 inside the button; no picture is put in it here.
    selector->m_icon = &Element(button->Owner(), "Icon", Place::Fill(6))->Owner();
    selector->m_unlockedAnim = Look(root, "Unlocked", Place::Fill());
}

void BuildLevelButton(engine::SceneObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({120, 150});
    auto* level = root.AddComponent<SkinLevelSelectorUI>();
    level->m_selectedAnim = Selected(root);
    engine::Button* button = TextButton(root, "Button", Place::Fill(), "", kPanelLight, {});
    level->m_selectSkinBtn = button;
    level->m_image = &Element(button->Owner(), "Picture", Place::Fill(6))->Owner();
    level->m_purchasedAnim = Look(root, "Owned", Place::Fill());
    UIAnimator* locked = Look(root, "Locked", Place::Fill());
    // Partly transparent, so the level's picture can still be seen through it, and not a raycast
    // target, so the shade itself takes no press from the button below.
    Panel(locked->Owner(), "Shade", Place::Fill(), Color{0.05f, 0.08f, 0.11f, 0.62f})->raycastTarget = false;
    menus::LocalText(locked->Owner(), "Text", {{0, 0}, {1, 0}, {0, 24}, {0, 36}}, "skins.locked", "Locked",
                     22, kMuted);
    level->m_lockedAnim = locked;
}

// The buy button, its price in gems (one text for both states), and the two states beside it.
struct BuyStates {
    UIAnimator* can = nullptr;
    UIAnimator* cant = nullptr;
    engine::Button* button = nullptr;
    SyncedText* price = nullptr;
};

struct Word {
    const char* id;
    const char* english;
};

// Builds two looks over the same place, one to buy and one for too few gems, and returns the parts
// for the caller to wire into its own component. The four fields are set before the return, and
// `place` is relative to `parent`, so the same pair serves a card, the skip and the current skin.
BuyStates MakeBuyStates(engine::SceneObject& parent, const Place& place, Word word = {"shop.buy", "Buy"}) {
    BuyStates states;
    states.can = Look(parent, "Buy State", place);
    states.button = TextButton(states.can->Owner(), "Buy", Place::Fill(), "", kBuy, {});
    // The button's own empty label becomes the price. It is fetched before "Word" is added, which
    // brings a second Label that the search could pick instead.
    engine::Label* price = states.button->Owner().GetComponentInChildren<engine::Label>();
    menus::LocalText(states.button->Owner(), "Word", {{0, 0}, {0.55f, 1}, {0, 0}, {0, 0}}, word.id,
                     word.english, 30)
        ->bold = true;
    // The price takes the right half and the word the left 55 percent. On a button 232 wide the
    // word's area ends near 127 and the price's starts at 116.
    price->Owner().GetComponent<engine::RectTransform>()->SetAnchors({0.5f, 0}, {1, 1});
    price->fontSize = 32;
    price->bold = true;
    price->color = Color::FromHex("#d8f6ff");
    states.cant = Look(parent, "Short State", place);
    Panel(states.cant->Owner(), "Panel", Place::Fill(), kDisabled)->raycastTarget = false;
    // Wrapped: on the narrow cards the words would run over the price beside them.
    menus::LocalText(states.cant->Owner(), "Word", {{0, 0}, {0.55f, 1}, {0, 0}, {0, 0}},
                     "shop.not_enough_gems", "Not enough gems", 22, kShort)
        ->wrap = true;
    engine::Label* cantPrice =
        Text(states.cant->Owner(), "Price", {{0.5f, 0}, {1, 1}, {0, 0}, {0, 0}}, "", 32, kMuted);
    cantPrice->bold = true;
    // The price of both looks is set through this one component, so it stays right when the look
    // changes from one to the other.
    states.price = price->Owner().AddComponent<SyncedText>();
    states.price->texts = {engine::Ref<engine::Label>(price), engine::Ref<engine::Label>(cantPrice)};
    return states;
}

// A shop card; the daily one is shorter, to leave room for the countdown above the row.
void BuildSaleCard(engine::SceneObject& root, float height) {
    // The picture hangs from the top and the rest stands on the bottom, so the height decides the
    // gap between them. The picture ends 230 below the top and the hint reaches 147 above the
    // bottom: 420 leaves 43 between them, 380 leaves 3. A lower card would make them overlap.
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({264, height});
    Panel(root, "Card", Place::Fill(), kCard)->raycastTarget = false;
    auto* card = root.AddComponent<BuySkinUI>();
    UIAnimator* picture = Look(root, "Picture", {{0.5f, 1}, {0.5f, 1}, {0, -125}, {200, 210}});
    // The animator and the picture's holder are the same object, so whatever picture is put into
    // the holder fades with it.
    card->skinChangerAnim = picture;
    card->skinImage = &picture->Owner();
    BuyStates buy = MakeBuyStates(root, {{0.5f, 0}, {0.5f, 0}, {0, 70}, {232, 90}});
    card->purchaseAnim = buy.can;
    card->purchaseLockedAnim = buy.cant;
    card->purchaseBtn = buy.button;
    card->price = buy.price;
    // Has the same rectangle as the two buy states, as the third state of that spot.
    UIAnimator* owned = Look(root, "Owned", {{0.5f, 0}, {0.5f, 0}, {0, 70}, {232, 90}});
    Panel(owned->Owner(), "Panel", Place::Fill(), Color::FromHex("#1e3a2a"))->raycastTarget = false;
    menus::LocalText(owned->Owner(), "Text", Place::Fill(), "skins.owned_all", "Every level owned", 26, kBuy);
    card->purchasedAnim = owned;
    menus::LocalText(root, "Gems Hint", {{0, 0}, {1, 0}, {0, 132}, {-20, 30}}, "skins.next_level",
                     "Next level, in gems", 22, kMuted);
}

// Today's skins, drawn again when the countdown ends, and the skip of the wait.
void BuildDailySkins(engine::SceneObject& root) {
    engine::SceneObject& right = Element(root, "Daily Skins", {{0.52f, 0}, {1, 1}, {0, 0}, {0, 0}})->Owner();
    // The left panel stops 20 short of the 0.52 line and this side starts 10 after it, so the gap
    // between the halves is 30.
    right.GetComponent<engine::RectTransform>()->SetAnchoredPosition({10, 0});
    auto* daily = right.AddComponent<DailySkinsUIManager>();
    // One row above the cards: the title, the countdown and the skip.
    menus::LocalText(right, "Title", {{0, 1}, {0, 1}, {100, -34}, {200, 40}}, "skins.daily.title",
                     "Today's skins", 28, kMuted, engine::Label::Alignment::MiddleLeft);
    menus::LocalText(right, "Next", {{0, 1}, {0, 1}, {330, -34}, {160, 40}}, "skins.daily.next",
                     "New skins in", 24, kMuted, engine::Label::Alignment::MiddleRight);
    // The title, the caption and the timer are placed from the left edge, spanning 0 to 200, 250
    // to 410 and 415 to 545. The skip is placed from the right edge, so the space between them
    // changes with the width.
    daily->timerLabel = Text(right, "Timer", {{0, 1}, {0, 1}, {480, -34}, {130, 40}}, "00:00:00", 28, kGems);
    daily->timerLabel->bold = true;
    UIAnimator* skip = Look(right, "Skip", {{1, 1}, {1, 1}, {-160, -34}, {300, 60}});
    // Both buy states are children of the skip look, so hiding that look through btnAnimator hides
    // them too, whichever of them is on.
    BuyStates buy = MakeBuyStates(skip->Owner(), Place::Fill(), {"skins.daily.skip", "Skip"});
    // The offset and the size together take 80 off the top and nothing off the bottom. The row
    // above, with the 60 high skip centred at 34, ends at 64.
    engine::SceneObject& cards = Element(right, "Cards", {{0, 0}, {1, 1}, {0, -40}, {0, -80}})->Owner();
    Row(cards, 16, engine::TextAnchor::MiddleCenter);
    for (int i = 0; i < DailySkinsManager::SlotCount; ++i) {
        // The cards are made while this body is being built, so kDailyCard must be registered by
        // then. A card that could not be made is skipped, and SkinSlots then has fewer entries
        // than SlotCount instead of a null one.
        if (auto* card = engine::Templates::Instantiate<BuySkinUI>(kDailyCard, &cards))
            daily->SkinSlots.emplace_back(card);
    }
    daily->btnAnimator = skip;
    daily->purchaseAnimator = buy.can;
    daily->cantPurchaseAnimator = buy.cant;
    daily->priceLbl = buy.price;
    // skipBtn takes a loader, not the button, so the loader is put on the button and pointed back
    // at it.
    auto* loader = buy.button->Owner().AddComponent<SelectableUILoader>();
    loader->selectable = buy.button;
    daily->skipBtn = loader;
}

void BuildSkinsBody(engine::SceneObject& root) {
    PlaceSectionBody(root);

    // Left: the current skin and its line.
    engine::SceneObject& left =
        Panel(root, "Current", {{0, 0}, {0.52f, 1}, {0, 0}, {-20, 0}, {0, 0.5f}}, kCard)->Owner();
    left.GetComponent<engine::Image>()->raycastTarget = false;
    // The panel's pivot is on its left edge, so at position 0 the 20 cut from its width all comes
    // off the right side.
    left.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 0});
    UIAnimator* pictureAnim = Look(left, "Picture", {{0, 1}, {0, 1}, {170, -160}, {280, 280}});
    auto* current = left.AddComponent<ShowCurrentSkinUI>();
    current->m_anim = pictureAnim;
    current->m_image = &pictureAnim->Owner();
    // Look creates its element with false; this makes the current skin's picture start shown.
    pictureAnim->initialValue = true;
    menus::LocalText(left, "Lines Title", {{0, 1}, {1, 1}, {170, -28}, {-380, 40}}, "skins.your_lines",
                     "Your skin lines", 28, kMuted, engine::Label::Alignment::MiddleLeft);
    // A left column is kept free for the picture, which spans 30 to 310. The offset of 170 and the
    // width less 380 start this row at 360 and end it 20 before the panel's right edge; the titles
    // and the levels use the same pair of numbers.
    engine::SceneObject& lines = Element(left, "Lines", {{0, 1}, {1, 1}, {170, -110}, {-380, 116}})->Owner();
    Row(lines, 14);
    auto* owned = left.AddComponent<PurchasedSkinsUI>();
    owned->m_skinsContainer = &lines;
    // Just the template's name is stored: the line buttons are not made here, and the row starts
    // empty. The level row below is set up in the same way.
    owned->m_skinContainerUITemplate = kLineButton;

    auto* selector = left.AddComponent<CurrentSkinSelectorUI>();
    UIAnimator* levels = Look(left, "Levels", {{0, 1}, {1, 1}, {170, -270}, {-380, 160}});
    levels->Owner().GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0.5f});
    menus::LocalText(levels->Owner(), "Title", {{0, 1}, {1, 1}, {0, 8}, {0, 34}}, "skins.levels",
                     "Levels of this line", 24, kMuted, engine::Label::Alignment::MiddleLeft);
    engine::SceneObject& levelRow =
        Element(levels->Owner(), "Row", {{0, 0}, {1, 1}, {0, -14}, {0, -28}})->Owner();
    Row(levelRow, 14);
    selector->m_levelsSelectorAnim = levels;
    selector->m_selectorsContainer = &levelRow;
    selector->m_levelSelectorUITemplate = kLevelButton;
    // Centred at 170 like the picture and just as wide at 280, so the price of the next level
    // lines up under the skin it belongs to.
    BuyStates buy = MakeBuyStates(left, {{0, 0}, {0, 0}, {170, 60}, {280, 90}});
    menus::LocalText(left, "Next Title", {{0, 0}, {0, 0}, {170, 128}, {280, 30}}, "skins.next_level",
                     "Next level, in gems", 24, kMuted);
    selector->m_buyNextLevelAnim = buy.can;
    selector->m_lockNextLevelAnim = buy.cant;
    selector->m_buyNextLevelBtn = buy.button;
    selector->priceLabel = buy.price;

    BuildDailySkins(root);
}

}  // namespace

void RegisterSkinShop() {
    engine::Templates::Register(kLineButton, BuildLineButton);
    engine::Templates::Register(kLevelButton, BuildLevelButton);
    // BuildSaleCard needs a height besides the root, so a lambda supplies it: 420 for the sale
    // card and 380 for the daily one.
    engine::Templates::Register(kSaleCard, [](engine::SceneObject& root) { BuildSaleCard(root, 420); });
    engine::Templates::Register(kDailyCard, [](engine::SceneObject& root) { BuildSaleCard(root, 380); });
    engine::Templates::Register(std::string(kSectionBodyPrefix) + "skins", BuildSkinsBody);
}

}  // namespace content::shops

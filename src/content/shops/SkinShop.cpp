// The skin shop: the current skin's picture, its line's levels and the next one for gems on the left;
// the owned lines to switch between; the other lines for sale on the right.
#include "content/shops/ShopContent.h"
#include "content/shops/ShopLook.h"
#include "platform/core/Templates.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "progression/skins/SkinsUserManager.h"
#include "ui/shops/skins/BuySkinUI.h"
#include "ui/shops/skins/CurrentSkinSelectorUI.h"
#include "ui/shops/skins/PurchasedSkinsUI.h"
#include "ui/shops/skins/ShowCurrentSkinUI.h"
#include "ui/shops/skins/SkinContainerSelectorUI.h"
#include "ui/shops/skins/SkinLevelSelectorUI.h"

namespace content::shops {

namespace {
constexpr const char* kLineButton = "Skin Line Button";
constexpr const char* kLevelButton = "Skin Level Button";
constexpr const char* kSaleCard = "Skin Sale Card";

// A frame that lights when selected.
UIAnimator* Selected(engine::SceneObject& o) {
    UIAnimator* look = Look(o, "Selected", Place::Fill(-5));
    Panel(look->Owner(), "Frame", Place::Fill(), menus::kAccent)->raycastTarget = false;
    look->Owner().SetSiblingIndex(0);
    return look;
}

void BuildLineButton(engine::SceneObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({110, 110});
    auto* selector = root.AddComponent<SkinContainerSelectorUI>();
    selector->m_selectedAnim = Selected(root);
    engine::Button* button = TextButton(root, "Button", Place::Fill(), "", kPanelLight, {});
    selector->m_selectBtn = button;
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
    Panel(locked->Owner(), "Shade", Place::Fill(), Color{0.05f, 0.08f, 0.11f, 0.62f})->raycastTarget = false;
    menus::LocalText(locked->Owner(), "Text", {{0, 0}, {1, 0}, {0, 24}, {0, 36}}, "skins.locked", "Locked",
                     22, kMuted);
    level->m_lockedAnim = locked;
}

// The buy button, its price in gems, and the two states beside it.
void BuyStates(engine::SceneObject& parent, const Place& place, UIAnimator*& can, UIAnimator*& cant,
               engine::Button*& button, engine::Label*& price, engine::Label*& cantPrice) {
    can = Look(parent, "Buy State", place);
    button = TextButton(can->Owner(), "Buy", Place::Fill(), "", kBuy, {});
    engine::Label* label = button->Owner().GetComponentInChildren<engine::Label>();
    menus::LocalText(button->Owner(), "Word", {{0, 0}, {0.55f, 1}, {0, 0}, {0, 0}}, "shop.buy", "Buy", 30)
        ->bold = true;
    label->Owner().GetComponent<engine::RectTransform>()->SetAnchors({0.5f, 0}, {1, 1});
    price = label;
    price->fontSize = 32;
    price->bold = true;
    price->color = Color::FromHex("#d8f6ff");
    cant = Look(parent, "Short State", place);
    Panel(cant->Owner(), "Panel", Place::Fill(), kDisabled)->raycastTarget = false;
    // Wrapped: on the narrow cards the words would run over the price beside them.
    menus::LocalText(cant->Owner(), "Word", {{0, 0}, {0.55f, 1}, {0, 0}, {0, 0}}, "shop.not_enough_gems",
                     "Not enough gems", 22, kShort)
        ->wrap = true;
    cantPrice = Text(cant->Owner(), "Price", {{0.5f, 0}, {1, 1}, {0, 0}, {0, 0}}, "", 32, kMuted);
    cantPrice->bold = true;
}

void BuildSaleCard(engine::SceneObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({264, 420});
    Panel(root, "Card", Place::Fill(), kCard)->raycastTarget = false;
    auto* card = root.AddComponent<BuySkinUI>();
    UIAnimator* picture = Look(root, "Picture", {{0.5f, 1}, {0.5f, 1}, {0, -125}, {200, 210}});
    card->skinChangerAnim = picture;
    card->skinImage = &picture->Owner();
    engine::Button* button = nullptr;
    engine::Label *price = nullptr, *cantPrice = nullptr;
    UIAnimator *can = nullptr, *cant = nullptr;
    BuyStates(root, {{0.5f, 0}, {0.5f, 0}, {0, 70}, {232, 90}}, can, cant, button, price, cantPrice);
    card->purchaseAnim = can;
    card->purchaseLockedAnim = cant;
    card->purchaseBtn = button;
    auto* prices = price->Owner().AddComponent<SyncedText>();
    prices->texts = {engine::Ref<engine::Label>(price), engine::Ref<engine::Label>(cantPrice)};
    card->price = prices;
    UIAnimator* owned = Look(root, "Owned", {{0.5f, 0}, {0.5f, 0}, {0, 70}, {232, 90}});
    Panel(owned->Owner(), "Panel", Place::Fill(), Color::FromHex("#1e3a2a"))->raycastTarget = false;
    menus::LocalText(owned->Owner(), "Text", Place::Fill(), "skins.owned_all", "Every level owned", 26, kBuy);
    card->purchasedAnim = owned;
    menus::LocalText(root, "Gems Hint", {{0, 0}, {1, 0}, {0, 132}, {-20, 30}}, "skins.next_level",
                     "Next level, in gems", 22, kMuted);
}

void BuildSkinsBody(engine::SceneObject& root) {
    PlaceSectionBody(root);

    // Left: the current skin and its line.
    engine::SceneObject& left =
        Panel(root, "Current", {{0, 0}, {0.52f, 1}, {0, 0}, {-20, 0}, {0, 0.5f}}, kCard)->Owner();
    left.GetComponent<engine::Image>()->raycastTarget = false;
    left.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 0});
    UIAnimator* pictureAnim = Look(left, "Picture", {{0, 1}, {0, 1}, {170, -160}, {280, 280}});
    auto* current = left.AddComponent<ShowCurrentSkinUI>();
    current->m_anim = pictureAnim;
    current->m_image = &pictureAnim->Owner();
    pictureAnim->initialValue = true;
    menus::LocalText(left, "Lines Title", {{0, 1}, {1, 1}, {170, -28}, {-380, 40}}, "skins.your_lines",
                     "Your skin lines", 28, kMuted, engine::Label::Alignment::MiddleLeft);
    engine::SceneObject& lines = Element(left, "Lines", {{0, 1}, {1, 1}, {170, -110}, {-380, 116}})->Owner();
    Row(lines, 14);
    auto* owned = left.AddComponent<PurchasedSkinsUI>();
    owned->m_skinsContainer = &lines;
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
    engine::Button* button = nullptr;
    engine::Label *price = nullptr, *cantPrice = nullptr;
    UIAnimator *can = nullptr, *cant = nullptr;
    BuyStates(left, {{0, 0}, {0, 0}, {170, 60}, {280, 90}}, can, cant, button, price, cantPrice);
    menus::LocalText(left, "Next Title", {{0, 0}, {0, 0}, {170, 128}, {280, 30}}, "skins.next_level",
                     "Next level, in gems", 24, kMuted);
    selector->m_buyNextLevelAnim = can;
    selector->m_lockNextLevelAnim = cant;
    selector->m_buyNextLevelBtn = button;
    auto* prices = price->Owner().AddComponent<SyncedText>();
    prices->texts = {engine::Ref<engine::Label>(price), engine::Ref<engine::Label>(cantPrice)};
    selector->priceLabel = prices;

    // Right: every other line for sale, one card each.
    engine::SceneObject& right = Element(root, "For Sale", {{0.52f, 0}, {1, 1}, {0, 0}, {0, 0}})->Owner();
    right.GetComponent<engine::RectTransform>()->SetAnchoredPosition({10, 0});
    menus::LocalText(right, "Title", {{0, 1}, {1, 1}, {0, -24}, {0, 40}}, "skins.for_sale",
                     "Skin lines for sale", 28, kMuted);
    engine::SceneObject& cards = Element(right, "Cards", {{0, 0}, {1, 1}, {0, -24}, {0, -48}})->Owner();
    Row(cards, 16, engine::TextAnchor::MiddleCenter);
    for (const auto& container : SkinsUserManager::Instance().PurchaseManager.Purchasables()) {
        if (container->ContainerId == "skin.default") continue;
        auto* card = engine::Templates::Instantiate<BuySkinUI>(kSaleCard, &cards);
        if (card) card->containerId = container->ContainerId;
    }
}

}  // namespace

void RegisterSkinShop() {
    engine::Templates::Register(kLineButton, BuildLineButton);
    engine::Templates::Register(kLevelButton, BuildLevelButton);
    engine::Templates::Register(kSaleCard, BuildSaleCard);
    engine::Templates::Register(std::string(kSectionBodyPrefix) + "skins", BuildSkinsBody);
}

}  // namespace content::shops

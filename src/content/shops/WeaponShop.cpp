// The weapons section: the current weapon with its upgrade on the left, the lines for sale and the
// owned lines to carry on the right; and the weapons' icons.
#include <string>

#include "content/shops/ShopContent.h"
#include "content/shops/ShopLook.h"
#include "platform/core/Templates.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/shops/weapons/ChangeImprovementsUI.h"
#include "ui/shops/weapons/CurrentWeaponUI.h"
#include "ui/shops/weapons/WeaponContainerSelectorUI.h"
#include "ui/shops/weapons/WeaponMenu.h"
#include "ui/shops/weapons/WeaponPurchaserUI.h"
#include "ui/shops/weapons/WeaponShoppingUI.h"

namespace content::shops {

namespace {
// Registers the weapons section's body, its two kinds of entry, the improvement line and one icon
// per gun. The body puts the current weapon on the left and two lists on the right, and gives its
// components the containers to fill and the template names to fill them with. Builders only create
// the objects and wire them into the components' fields; prices, names and states are left for
// those components. Upgrading and buying share the pair of price states made by MoneyBuyStates.
constexpr const char* kShopEntry = "Weapon Shop Entry";
constexpr const char* kOwnedEntry = "Weapon Owned Entry";
constexpr const char* kImprovementLine = "Weapon Improvement Line";

// A gun drawn in the holder's fractions: barrel, body, grip, and a stock for the long ones.
struct GunShape {
    // Also the end of the template's name, and what BuildGunIcon compares to pick the tube's
    // drawing, so renaming "bazooka" changes both.
    const char* icon;
    float barrel;  // length, fraction of the width
    float body;
    bool stock;
    const char* metal;
    const char* wood;
};
const GunShape kGuns[] = {
    {"pistol", 0.28f, 0.22f, false, "#8a96a3", "#5a3a22"},
    {"rifle", 0.42f, 0.26f, true, "#6f7b86", "#7a4a26"},
    {"shotgun", 0.36f, 0.24f, true, "#5a646e", "#8a5a30"},
    {"bazooka", 0.5f, 0.3f, false, "#4f6a3a", "#3a4a2a"},
};

void BuildGunIcon(engine::SceneObject& root, const GunShape& gun) {
    FillHolder(root);
    // A stock reaches 0.16 to the left of the body, so guns with one start at 0.24 and the stock
    // at 0.08. The rifle's body then runs from 0.24 to 0.5 and its barrel on to 0.92.
    const float left = gun.stock ? 0.24f : 0.3f;
    const float bodyEnd = left + gun.body;
    const bool tube = std::string(gun.icon) == "bazooka";
    Part(root, "Body", {left, tube ? 0.42f : 0.5f}, {bodyEnd, tube ? 0.66f : 0.66f}, gun.metal);
    Part(root, "Barrel", {bodyEnd, tube ? 0.44f : 0.57f}, {bodyEnd + gun.barrel, tube ? 0.64f : 0.64f},
         gun.metal);
    Part(root, "Grip", {left + 0.02f, 0.26f}, {left + 0.09f, 0.52f}, gun.wood);
    if (gun.stock) Part(root, "Stock", {left - 0.16f, 0.44f}, {left, 0.62f}, gun.wood);
    if (tube) Part(root, "Sight", {left + 0.1f, 0.66f}, {left + 0.16f, 0.74f}, "#2a2a2a");
}

// The money price, the buy button and the two states beside it.
void MoneyBuyStates(engine::SceneObject& parent, const Place& place, const char* buyId, const char* buyText,
                    UIAnimator*& can, UIAnimator*& cant, engine::Button*& button, SyncedText*& prices) {
    // Both states take the same place, each under its own animator, so the owner can show one in
    // place of the other. The short state holds no button, so there is nothing to press in it.
    can = Look(parent, "Buy State", place);
    button = TextButton(can->Owner(), "Buy", Place::Fill(), "", kBuy, {});
    engine::Label* price = button->Owner().GetComponentInChildren<engine::Label>();
    // Moves the button's own label to the right half, leaving the left for the word: 108 each on a
    // shop card's 216, 210 each on the 420 upgrade button.
    price->Owner().GetComponent<engine::RectTransform>()->SetAnchors({0.5f, 0}, {1, 1});
    price->fontSize = 28;
    price->bold = true;
    price->color = kMoney;
    menus::LocalText(button->Owner(), "Word", {{0, 0}, {0.5f, 1}, {0, 0}, {0, 0}}, buyId, buyText, 26)->bold =
        true;
    cant = Look(parent, "Short State", place);
    Panel(cant->Owner(), "Panel", Place::Fill(), kDisabled)->raycastTarget = false;
    // Wrapped: on the narrow cards the words would run over the price beside them.
    menus::LocalText(cant->Owner(), "Word", {{0, 0}, {0.5f, 1}, {0, 0}, {0, 0}}, "shop.not_enough_money",
                     "Not enough money", 18, kShort)
        ->wrap = true;
    engine::Label* cantPrice =
        PriceText(cant->Owner(), "Price", {{0.5f, 0}, {1, 1}, {0, 0}, {0, 0}}, kMuted, 28);
    // Lists the price labels of both states, so callers keep a single handle and the two prices
    // can't drift apart.
    prices = price->Owner().AddComponent<SyncedText>();
    prices->texts = {engine::Ref<engine::Label>(price), engine::Ref<engine::Label>(cantPrice)};
}

void BuildImprovementLine(engine::SceneObject& root) {
    // The list's layout group doesn't control its children's size, so this size stands. With a
    // spacing of 2, lines follow each other every 36.
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({480, 34});
    Text(root, "Text", Place::Fill(), "", 24, kText, engine::Label::Alignment::MiddleLeft);
}

void BuildShopEntry(engine::SceneObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({240, 250});
    Panel(root, "Card", Place::Fill(), kCard)->raycastTarget = false;
    auto* entry = root.AddComponent<WeaponPurchaserUI>();
    // An empty holder. BuildGunIcon works in fractions, so the same icon template suits this band,
    // the owned entry and the large picture.
    entry->m_icon = &Element(root, "Icon", {{0, 1}, {1, 1}, {0, -70}, {-30, 100}})->Owner();
    entry->nameTxt = Text(root, "Name", {{0, 1}, {1, 1}, {0, -140}, {-20, 36}}, "", 26, kText);
    entry->nameTxt->bold = true;
    UIAnimator *can = nullptr, *cant = nullptr;
    engine::Button* button = nullptr;
    SyncedText* prices = nullptr;
    MoneyBuyStates(root, {{0.5f, 0}, {0.5f, 0}, {0, 50}, {216, 70}}, "shop.buy", "Buy", can, cant, button,
                   prices);
    entry->m_canPurchaseAnim = can;
    entry->m_cantPurchaseAnim = cant;
    entry->purchaseBtn = button;
    entry->m_priceLabel = prices;
    // Must match the place given to MoneyBuyStates above, since the owned mark stands where the
    // buy states were.
    UIAnimator* owned = Look(root, "Owned", {{0.5f, 0}, {0.5f, 0}, {0, 50}, {216, 70}});
    Panel(owned->Owner(), "Panel", Place::Fill(), Color::FromHex("#1e3a2a"))->raycastTarget = false;
    menus::LocalText(owned->Owner(), "Text", Place::Fill(), "weapons.owned", "Owned", 26, kBuy)->bold = true;
    entry->m_purchasedAnim = owned;
}

void BuildOwnedEntry(engine::SceneObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({170, 110});
    auto* entry = root.AddComponent<WeaponContainerSelectorUI>();
    // Reaches 5 beyond the entry on each side and is made before the button that covers the
    // middle, so what shows of it is a rim.
    UIAnimator* selected = Look(root, "Selected", Place::Fill(-5));
    Panel(selected->Owner(), "Frame", Place::Fill(), menus::kAccent)->raycastTarget = false;
    entry->m_selectedAnim = selected;
    engine::Button* button = TextButton(root, "Button", Place::Fill(), "", kPanelLight, {});
    entry->m_selectButton = button;
    entry->m_icon = &Element(button->Owner(), "Icon", Place::Fill(8))->Owner();
    // Has nothing to draw; it gives the entry an animator for this state, separate from the one on
    // the root that shows the whole entry.
    entry->m_unlockedAnim = Look(root, "Unlocked", Place::Fill());
    entry->m_showingAnim = menus::AddShowHide(root, true);
}

void BuildCurrentWeapon(engine::SceneObject& parent) {
    // The pivot at the left edge makes the 20 taken from the width come off the right side,
    // towards the lists.
    engine::Image* panel =
        Panel(parent, "Current Weapon", {{0, 0}, {0.4f, 1}, {0, 0}, {-20, 0}, {0, 0.5f}}, kCard);
    panel->raycastTarget = false;
    engine::SceneObject& o = panel->Owner();
    auto* current = o.AddComponent<CurrentWeaponUI>();
    menus::LocalText(o, "Title", {{0, 1}, {1, 1}, {0, -30}, {-40, 40}}, "weapons.current", "Current weapon",
                     26, kMuted);
    UIAnimator* picture = Look(o, "Picture", {{0.5f, 1}, {0.5f, 1}, {0, -130}, {340, 150}});
    picture->initialValue = true;
    current->m_currentWeaponAnim = picture;
    current->m_image = &picture->Owner();
    current->nameTxt = Text(o, "Name", {{0, 1}, {1, 1}, {0, -222}, {-40, 44}}, "", 34, kText);
    current->nameTxt->bold = true;
    current->levelTxt = Text(o, "Level", {{0, 1}, {1, 1}, {0, -258}, {-40, 30}}, "", 24, menus::kAccent);
    // Lies where the next level's panel goes, 90 above the bottom. The panel's backing covers it,
    // so it comes into view when that panel is hidden.
    menus::LocalText(o, "Top", {{0, 0}, {1, 0}, {0, 90}, {-40, 40}}, "weapons.top_level", "Top level reached",
                     26, kMuted);
    // With the centred pivot set below, this runs from 285 under the card's top to 5 above its
    // bottom, clear of the level text, which ends at 273.
    UIAnimator* next = Look(o, "Next Level", {{0, 0}, {1, 1}, {0, -140}, {-40, -290}});
    next->Owner().GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0.5f});
    Panel(next->Owner(), "Backing", Place::Fill(), kCard)->raycastTarget = false;
    current->m_hasLevelAnim = next;
    // Leaves the lowest 100 of the panel free: the upgrade states, 76 high and centred at 44, end
    // at 82.
    engine::SceneObject& list =
        Element(next->Owner(), "Improvements", {{0, 0}, {1, 1}, {0, 45}, {-20, -110}})->Owner();
    auto* column = list.AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(2);
    column->SetChildControl(false, false);
    column->SetChildForceExpand(false, false);
    column->SetChildAlignment(engine::TextAnchor::UpperCenter);
    auto* improvements = list.AddComponent<ChangeImprovementsUI>();
    improvements->improvementAnim = menus::AddShowHide(list, false);
    improvements->container = &list;
    improvements->improvementTemplateText = kImprovementLine;
    current->improvementsUI = improvements;
    UIAnimator *can = nullptr, *cant = nullptr;
    engine::Button* button = nullptr;
    SyncedText* prices = nullptr;
    // Inside the next level's panel, so the upgrade button and its price go away with it at the
    // top level.
    MoneyBuyStates(next->Owner(), {{0.5f, 0}, {0.5f, 0}, {0, 44}, {420, 76}}, "weapons.upgrade", "Upgrade",
                   can, cant, button, prices);
    current->m_canPurchaseAnim = can;
    current->m_cantPurchaseAnim = cant;
    current->m_purchaseBtn = button;
    current->priceLabel = prices;
}

void BuildWeaponsBody(engine::SceneObject& root) {
    PlaceSectionBody(root);
    BuildCurrentWeapon(root);
    // Shifted by 10 and 20 narrower, it starts 20 right of the 0.4 mark and ends at the body's
    // edge. The left card stops 20 before the mark, so the gap is 40.
    engine::SceneObject& right = Element(root, "Lines", {{0.4f, 0}, {1, 1}, {10, 0}, {-20, 0}})->Owner();
    menus::LocalText(right, "Shop Title", {{0, 1}, {1, 1}, {0, -20}, {0, 36}}, "weapons.shop",
                     "Weapons for sale", 26, kMuted);
    // The offset and the smaller height together take 40 off the top alone, the strip where the
    // title stands. The owned area below does the same.
    engine::SceneObject& shop = Element(right, "Shop", {{0, 0.36f}, {1, 1}, {0, -20}, {0, -40}})->Owner();
    Row(shop, 16, engine::TextAnchor::MiddleCenter);
    auto* shopping = right.AddComponent<WeaponShoppingUI>();
    shopping->m_container = &shop;
    shopping->m_weaponUI = kShopEntry;
    menus::LocalText(right, "Owned Title", {{0, 0.36f}, {1, 0.36f}, {0, -18}, {0, 32}}, "weapons.yours",
                     "Your weapons: pick the one you carry", 24, kMuted);
    engine::SceneObject& ownedArea =
        Element(right, "Owned", {{0, 0}, {1, 0.36f}, {0, -20}, {0, -40}})->Owner();
    // The weapons for sale stand in a plain row, while the owned ones get a scrolling list, so the
    // container handed over below is the scroll's content.
    engine::ScrollView* scroll = SidewaysList(ownedArea, Place::Fill(), 18, engine::TextAnchor::MiddleCenter);
    auto* menu = right.AddComponent<HUD::WeaponMenu>();
    menu->m_container = &scroll->content->Owner();
    menu->m_weaponUI = kOwnedEntry;
    menu->m_scroll = scroll;
    // As the menu is looked up on the parent, the body must already be attached; otherwise m_menu
    // stays unset.
    if (root.Parent()) menu->m_menu = root.Parent()->GetComponent<MenuBase>();
}

}  // namespace

void RegisterWeaponShop() {
    for (const GunShape& gun : kGuns) {
        // Copied into the builder, which thus carries its own gun. A new row in kGuns gets its
        // template here with no further step, under "Weapon Icon " and its icon name.
        const GunShape shape = gun;
        engine::Templates::Register(std::string("Weapon Icon ") + gun.icon,
                                    [shape](engine::SceneObject& root) { BuildGunIcon(root, shape); });
    }
    engine::Templates::Register(kImprovementLine, BuildImprovementLine);
    engine::Templates::Register(kShopEntry, BuildShopEntry);
    engine::Templates::Register(kOwnedEntry, BuildOwnedEntry);
    engine::Templates::Register(std::string(kSectionBodyPrefix) + "weapons", BuildWeaponsBody);
}

}  // namespace content::shops

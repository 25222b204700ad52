// What lies over every shop: the gems store's catalogue, the dialog that asks before gems are spent,
// the notice of a failed purchase, and the balances badge of the top bar.
#include "content/shops/ShopContent.h"
#include "content/shops/ShopLook.h"
#include "platform/core/Templates.h"
#include "platform/services/StoreProducts.h"
#include "progression/money/GemsUI.h"
#include "progression/money/MoneyUI.h"
#include "progression/store/GemsIAPManager.h"
#include "ui/shops/ShopNotice.h"
#include "ui/shops/store/PurchaseConfirmationWindow.h"

namespace content::shops {

namespace {
void BuildCatalogue(engine::SceneObject& root) {
    auto* manager = root.AddComponent<GemsIAPManager>();
    // The assignment sets the whole list at once. The number at the end of the product id and of
    // the text key is the same in each row, so a new row needs both.
    manager->products = {
        {"com.quillmoss.tuskvale.gems_1", "store.gems_1", 80, Color::FromHex("#5ad0e8")},
        {"com.quillmoss.tuskvale.gems_2", "store.gems_2", 450, Color::FromHex("#4aa8f0")},
        {"com.quillmoss.tuskvale.gems_3", "store.gems_3", 1000, Color::FromHex("#8a7af0")},
        {"com.quillmoss.tuskvale.gems_4", "store.gems_4", 2200, Color::FromHex("#d07ae8")},
    };
}

void BuildConfirmation(engine::SceneObject& parent) {
    // Unlike the decorative panels, this one keeps its raycastTarget, so while it shows it takes
    // the presses meant for the shop under it.
    engine::Image* dim = Panel(parent, "Purchase Confirmation", Place::Fill(), Color{0, 0, 0, 0.65f});
    engine::Image* frame = Panel(dim->Owner(), "Frame", Place::Centre({800, 440}), menus::kPanel);
    auto* window = dim->Owner().AddComponent<PurchaseConfirmationWindow>();
    // The menu and the window sit on the dim panel itself, so showing or hiding the menu covers
    // the frame and everything in it.
    auto* menu = menus::AddMenu<ConfirmationMenu>(
        dim->Owner(), "purchase-confirmation", menus::AddShowHide(dim->Owner(), false, frame->Rect(), 0.9f));
    window->menu = menu;
    menus::LocalText(frame->Owner(), "Title", {{0, 1}, {1, 1}, {0, -70}, {-60, 70}}, "shop.confirm.title",
                     "Buy with gems?", 46)
        ->bold = true;
    // The name in braces is a placeholder that nothing here fills in. A translation of this text
    // has to keep it letter for letter.
    menus::LocalText(frame->Owner(), "Price", Place::Centre({700, 90}, {0, 30}), "shop.confirm.price",
                     "{PURCHASE_ITEM_PRICE} gems", 56, kGems)
        ->bold = true;
    // The buttons sit 190 to either side of the frame's middle and are 320 wide, so they span -350
    // to -30 and 30 to 350: a gap of 60 between them and 50 to each edge of the 800 wide frame.
    menu->m_cancelButton =
        menus::LocalButton(frame->Owner(), "Cancel", {{0.5f, 0}, {0.5f, 0}, {-190, 80}, {320, 96}},
                           "shop.confirm.cancel", "Cancel", menus::kButton);
    engine::Button* confirm =
        menus::LocalButton(frame->Owner(), "Confirm", {{0.5f, 0}, {0.5f, 0}, {190, 80}, {320, 96}},
                           "shop.confirm.buy", "Buy", kBuy);
    menu->m_acceptButton = confirm;
    auto* loader = confirm->Owner().AddComponent<SelectableUILoader>();
    loader->selectable = confirm;
    // The busy look is a child of the button and is added after the button's own label, so its
    // shade covers "Buy" while it shows. The shade takes no presses; blocking the button is left
    // to the loader, which holds it as its selectable.
    UIAnimator* busy = Look(confirm->Owner(), "Busy", Place::Fill());
    Panel(busy->Owner(), "Shade", Place::Fill(), kDisabled)->raycastTarget = false;
    menus::LocalText(busy->Owner(), "Text", Place::Fill(), "shop.confirm.busy", "Buying...", 30, kMuted);
    loader->loadingAnim = busy;
    window->purchaseLoader = loader;
}

void BuildNotice(engine::SceneObject& parent) {
    UIAnimator* look = Look(parent, "Shop Notice", {{0.5f, 1}, {0.5f, 1}, {0, -190}, {1100, 84}});
    auto* notice = look->Owner().AddComponent<ShopNotice>();
    // The two colour pairs must be set before the panel is made, because the panel starts in
    // problemLook's colour. The edge starts in kShort, the second colour of the same pair, so the
    // notice begins as a consistent problem look.
    notice->problemLook = {Color::FromHex("#3a1f22"), kShort};
    notice->successLook = {Color::FromHex("#1f3a2a"), kBuy};
    notice->panel = Panel(look->Owner(), "Panel", Place::Fill(), notice->problemLook.panel);
    notice->panel->raycastTarget = false;
    notice->edge = Panel(look->Owner(), "Edge", {{0, 0}, {0, 1}, {4, 0}, {8, 0}}, kShort);
    notice->edge->raycastTarget = false;
    notice->animator = look;
    notice->label = Text(look->Owner(), "Text", Place::Fill(20), "", 32, kText);
}

void BuildOverlays(engine::SceneObject& root) {
    root.AddComponent<engine::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    root.GetComponent<engine::RectTransform>()->SetSizeDelta({0, 0});
    BuildCatalogue(root);
    BuildConfirmation(root);
    // Built last, so the notice lies over the dimmed confirmation and can be read while the dialog
    // is open.
    BuildNotice(root);
}

// The two balances side by side: money, then gems.
void BuildBalances(engine::SceneObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({440, 76});
    auto badge = [&](const char* name, float x, Color color) {
        // `x` is the badge's left edge and 105 is half its width: money spans 0 to 210 and gems,
        // at 225, spans 225 to 435, within the root's 440. Inside a badge the icon takes 15 to 45
        // and the amount 58 to 204, so the two never meet.
        engine::Image* panel =
            Panel(root, name, {{0, 0.5f}, {0, 0.5f}, {x + 105, 0}, {210, 68}}, menus::kPanel);
        panel->raycastTarget = false;
        Panel(panel->Owner(), "Icon", {{0, 0.5f}, {0, 0.5f}, {30, 0}, {30, 30}}, color)->raycastTarget =
            false;
        engine::Label* label = Text(panel->Owner(), "Amount", {{0, 0}, {1, 1}, {26, 0}, {-64, 0}}, "0", 32,
                                    color, engine::Label::Alignment::MiddleLeft);
        label->bold = true;
        return std::pair{&panel->Owner(), label};
    };
    auto [money, moneyLabel] = badge("Money", 0, kMoney);
    money->AddComponent<Utilities::Shopping::MoneyUI>()->label = moneyLabel;
    auto [gems, gemsLabel] = badge("Gems", 225, kGems);
    gems->AddComponent<Utilities::Shopping::GemsUI>()->label = gemsLabel;
}

}  // namespace

// The single entry point for the shops' content. Registering builds nothing, so the order of the
// screens is free, but templates refer to one another by name: these calls must all be done before
// the first shop is instantiated.
void RegisterShopContent() {
    engine::services::StoreProducts::Register();
    engine::Templates::Register(kShopOverlays, BuildOverlays);
    engine::Templates::Register(kBalanceBadges, BuildBalances);
    RegisterSkinThumbnails();
    RegisterSkillsScreen();
    RegisterStoreScreen();
    RegisterSkinShop();
    RegisterWeaponShop();
}

}  // namespace content::shops

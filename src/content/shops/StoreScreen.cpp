// The gems store: a row of product cards, each with its picture, gems and store price on the store's
// purchase button; behind a sign-in question for the guest.
#include "content/shops/ShopContent.h"
#include "content/shops/ShopLook.h"
#include "platform/core/Templates.h"
#include "platform/services/PurchaseButton.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/widgets/ScrollView.h"
#include "ui/shops/ShopNotice.h"
#include "ui/shops/store/GemsButtonIAP.h"
#include "ui/shops/store/GemsIAPUICreator.h"
#include "ui/shops/store/ShoppingSignInConfirmation.h"
#include "ui/shops/store/StoreManager.h"

namespace content::shops {

namespace {
// Builds the gems store from two templates: the section's body and the product card it names as
// its button template. The body gives GemsIAPUICreator a sideways list and the card's template
// name, and sets a sign-in question before the section's menu. A card exposes its labels, picture
// and purchase button through GemsButtonIAP. The purchase button's three events lead to notices
// for the player, and completed or failed purchases also go to the card's StoreManager.
constexpr const char* kGemsButton = "Gems Product";

// The gems' picture: a cut stone, larger for the larger packs.
engine::Image* GemPicture(engine::SceneObject& parent) {
    engine::SceneObject& o =
        Element(parent, "Picture", {{0.5f, 1}, {0.5f, 1}, {0, -170}, {200, 200}})->Owner();
    Panel(o, "Glow", Place::Centre({200, 200}), Color{0.35f, 0.8f, 0.9f, 0.12f})->raycastTarget = false;
    // The stone is what gets returned and kept as the card's icon. Facet and shine are its
    // children, placed by fractions of it: the facet covers the upper half, 30 narrower than the
    // stone, so 90 by 60 on a stone of 120.
    engine::Image* icon = Panel(o, "Stone", Place::Centre({120, 120}), kGems);
    icon->raycastTarget = false;
    Panel(icon->Owner(), "Facet", {{0, 0.5f}, {1, 1}, {0, 0}, {-30, 0}}, Color{1, 1, 1, 0.25f})
        ->raycastTarget = false;
    Panel(icon->Owner(), "Shine", {{0.1f, 0.7f}, {0.3f, 0.9f}, {0, 0}, {0, 0}}, Color{1, 1, 1, 0.7f})
        ->raycastTarget = false;
    return icon;
}

void BuildGemsButton(engine::SceneObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({360, 520});
    Panel(root, "Card", Place::Fill(), kCard)->raycastTarget = false;
    auto* button = root.AddComponent<GemsButtonIAP>();
    button->titleTxt = Text(root, "Title", {{0, 1}, {1, 1}, {0, -36}, {-30, 50}}, "", 30, kText);
    button->titleTxt->bold = true;
    button->icon = GemPicture(root);
    button->gemsTxt = PriceText(root, "Gems", {{0, 0.5f}, {1, 0.5f}, {0, -30}, {-30, 70}}, kGems, 64);
    menus::LocalText(root, "Gems Word", {{0, 0.5f}, {1, 0.5f}, {0, -80}, {-30, 36}}, "store.gems", "gems", 28,
                     kMuted);
    engine::Button* buy = TextButton(root, "Buy", {{0.5f, 0}, {0.5f, 0}, {0, 70}, {300, 96}}, "", kBuy, {});
    // The button is made with an empty caption, and its label becomes the price. The lines below
    // use that label unchecked, so TextButton must create one even for empty text.
    button->priceTxt = buy->Owner().GetComponentInChildren<engine::Label>();
    button->priceTxt->fontSize = 38;
    button->priceTxt->bold = true;
    auto* purchase = buy->Owner().AddComponent<engine::services::PurchaseButton>();
    purchase->button = buy;
    button->purchaseBtn = purchase;
    // The store's answers: the log lines, and the player told of a payment that failed or waits.
    auto* log = root.AddComponent<StoreManager>();
    // The listeners hold a Ref and test it before use, so without a StoreManager the log call is
    // skipped while the notice is still posted.
    engine::Ref<StoreManager> logRef(log);
    purchase->onPurchaseComplete.AddPersistentListener([logRef](const engine::services::StorePurchase& p) {
        if (logRef) logRef->OnPurchaseComplete(p.product);
        ShopNotice::Post("store.thanks", ShopNotice::Kind::Success);
    });
    purchase->onPurchaseFailed.AddPersistentListener(
        [logRef](const engine::services::StoreProduct& p, engine::services::PurchaseFailureReason reason) {
            if (logRef) logRef->OnPurchaseFailed(p, reason);
            // A player who cancels knows it already, so that case is logged without a notice;
            // other reasons post "store.failed".
            if (reason != engine::services::PurchaseFailureReason::UserCancelled)
                ShopNotice::Post("store.failed");
        });
    purchase->onPurchasePending.AddPersistentListener(
        [](const engine::services::StoreProduct&) { ShopNotice::Post("store.pending"); });
}

// The question over the shop when the guest opens it.
ConfirmationMenu* BuildSignInQuestion(engine::SceneObject& parent) {
    // Unlike the decorative panels, the shade and frame keep their raycast target, so touches land
    // on them and not on the shop behind.
    engine::Image* dim = Panel(parent, "Sign In Question", Place::Fill(), Color{0, 0, 0, 0.65f});
    engine::Image* frame = Panel(dim->Owner(), "Frame", Place::Centre({820, 420}), menus::kPanel);
    menus::LocalText(frame->Owner(), "Title", {{0, 1}, {1, 1}, {0, -70}, {-60, 70}}, "store.sign_in.title",
                     "Sign in to buy gems", 44)
        ->bold = true;
    menus::LocalText(frame->Owner(), "Text", Place::Centre({720, 120}, {0, 20}), "store.sign_in.text",
                     "Gems you buy are kept with your account, so sign in first.", 30, kMuted);
    auto* menu = menus::AddMenu<ConfirmationMenu>(
        dim->Owner(), "store-sign-in", menus::AddShowHide(dim->Owner(), false, frame->Rect(), 0.9f));
    // The two buttons stand either side of the middle: 320 wide at -190 and 190, they span -350 to
    // -30 and 30 to 350, which leaves 60 between them inside the 820 frame.
    menu->m_cancelButton =
        menus::LocalButton(frame->Owner(), "Cancel", {{0.5f, 0}, {0.5f, 0}, {-190, 80}, {320, 96}},
                           "menu.back", "Back", menus::kButton);
    menu->m_acceptButton =
        menus::LocalButton(frame->Owner(), "Sign In", {{0.5f, 0}, {0.5f, 0}, {190, 80}, {320, 96}},
                           "store.sign_in", "Sign in", kBuy);
    return menu;
}

void BuildStoreBody(engine::SceneObject& root) {
    PlaceSectionBody(root);
    engine::ScrollView* scroll = SidewaysList(root, Place::Fill(), 40, engine::TextAnchor::MiddleCenter);
    engine::RectTransform* content = scroll->content.Get();
    auto* creator = root.AddComponent<GemsIAPUICreator>();
    creator->m_scroll = scroll;
    // Cards belong in the scroll's content, not on the body, or they would neither be laid out in
    // the row nor scroll.
    creator->container = &content->Owner();
    creator->buttonTemplate = kGemsButton;
    // The restore button of the other phone platform, hidden here.
    auto* store = root.AddComponent<StoreManager>();
    store->restorePruchaseBtn = &menus::LocalButton(root, "Restore", {{1, 0}, {1, 0}, {-160, 40}, {280, 60}},
                                                    "store.restore", "Restore purchases", menus::kButton, 24)
                                     ->Owner();

    // The gate: the section's menu is the shop; backing out returns to the main menu.
    auto* gate = root.AddComponent<ShoppingSignInConfirmation>();
    // The section's menu sits on the parent, so the body has to be attached before this builder
    // runs. Without a parent the gate gets no menu to intercept.
    if (root.Parent()) gate->menuToIntercept = root.Parent()->GetComponent<MenuBase>();
    gate->confirmationDialog = BuildSignInQuestion(root);
}

}  // namespace

// The card is registered under the same constant that BuildStoreBody hands to the creator; the two
// must stay equal for cards to be found by name.
void RegisterStoreScreen() {
    engine::Templates::Register(kGemsButton, BuildGemsButton);
    engine::Templates::Register(std::string(kSectionBodyPrefix) + "shop", BuildStoreBody);
}

}  // namespace content::shops

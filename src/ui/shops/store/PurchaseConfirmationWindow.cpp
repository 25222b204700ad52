/*
 * Show publishes the price as a localization token, pauses menu navigation, rewires the dialog's
 * buttons and opens it; the loader button's handler then starts the purchase. canHide ties the two
 * halves together: it turns false at submission and true again when the purchase answers, so Hide,
 * which cancel also calls, does nothing in between.
 */
#include "ui/shops/store/PurchaseConfirmationWindow.h"

#include <memory>
#include <utility>

#include "app/SingleInstance.h"
#include "platform/localization/Localization.h"
#include "platform/ui/LocalizedLabel.h"
#include "progression/money/MoneyHelper.h"
#include "ui/MenuNavigation.h"

namespace {
// Does nothing in a scene without a MenuNavigation.
void PauseNavigation(bool paused) {
    if (MenuNavigation* navigation = MenuNavigation::Instance()) navigation->PauseNavigation = paused;
}
}  // namespace

void PurchaseConfirmationWindow::OnCreated() {
    ClaimSingleInstance(instance_, *this);
}

void PurchaseConfirmationWindow::OnRemoved() {
    ReleaseSingleInstance(instance_, *this);
}

void PurchaseConfirmationWindow::Show(const mpz_class& gems, PurchaseCallback purchaseCallback) {
    // The token has to be set before the labels refresh below, or they would show the previous
    // price.
    engine::Localization::SetToken("PURCHASE_ITEM_PRICE",
                                   Utilities::Shopping::MoneyHelper::CurrencyFormat(gems));
    PauseNavigation(true);
    if (!menu) return;
    // The dialog's texts read the price through the token.
    for (auto* text : menu->Owner().GetComponentsInChildren<engine::LocalizedLabel>(true))
        text->Refresh();
    menu->Show();
    engine::Ref<PurchaseConfirmationWindow> self(this);
    // Confirming is the loader button's job.
    menu->SetConfirmationEvent([] {}, true);
    canHide = true;
    menu->SetCancelEvent(
        [self] {
            if (self) self->Hide();
        },
        true);
    if (!purchaseLoader) return;
    // One Show allows one submission; a later press finds the handler spent and frees the button.
    auto used = std::make_shared<bool>(false);
    // The handler may be copied as a std::function, so the spent flag sits behind a shared_ptr
    // that all copies see.
    purchaseLoader->onSubmit = [self, used, purchaseCallback](Callback loaderDone, Callback loaderError) {
        if (!self || std::exchange(*used, true)) return loaderDone();
        self->canHide = false;
        // A purchase that answers twice closes the dialog once.
        auto ended = std::make_shared<bool>(false);
        // Both answers share this closure and its flag, so whichever comes first, done or error,
        // ends the purchase and the other is dropped.
        auto end = [self, ended](const Callback& loader) {
            if (std::exchange(*ended, true)) return;
            if (self) {
                // Must precede Hide, which returns early while canHide is false.
                self->canHide = true;
                self->Hide();
            }
            // The button gets its answer even if the window has gone meanwhile.
            if (loader) loader();
        };
        purchaseCallback([end, loaderDone] { end(loaderDone); }, [end, loaderError] { end(loaderError); });
    };
}

void PurchaseConfirmationWindow::Hide() {
    if (!canHide) return;
    if (menu) menu->Hide();
    PauseNavigation(false);
}

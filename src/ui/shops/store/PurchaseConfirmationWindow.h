#pragma once
#include <gmpxx.h>

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/ConfirmationMenu.h"
#include "ui/buttons/SelectableUILoader.h"

// The dialog that asks before gems are spent: it shows the price and, once confirmed, runs the purchase
// while it waits (its confirm button busy, cancel ignored) and closes when the purchase ends either way.
// Menu navigation is paused while it is open. One per scene.
class PurchaseConfirmationWindow : public engine::Component {
public:
    using Callback = std::function<void()>;
    using PurchaseCallback = std::function<void(Callback done, Callback error)>;

    engine::Ref<ConfirmationMenu> menu;
    engine::Ref<SelectableUILoader> purchaseLoader;

    static PurchaseConfirmationWindow* Instance() { return instance_.Get(); }
    bool CanHide() const { return canHide; }

    // Opens the dialog for a price in gems; `purchaseCallback` runs when the player confirms and must
    // call done or error once when the purchase ends. A later Show replaces the earlier purchase.
    void Show(const mpz_class& gems, PurchaseCallback purchaseCallback);
    // Closes the dialog unless a purchase runs.
    void Hide();

    void OnCreated() override;
    void OnRemoved() override;

private:
    static inline engine::Ref<PurchaseConfirmationWindow> instance_;
    bool canHide = true;
};

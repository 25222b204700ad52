/*
 * Shows the payment sheet and turns its end into a single callback. Open builds the pieces, stores
 * the callbacks and wires the buttons; a press, or the headless countdown in Tick, goes through
 * Pay or Cancel into End, which acts on the first call only.
 */
#include "platform/services/PaymentOverlay.h"

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/services/OverlayParts.h"

namespace engine::services {

PaymentOverlay* PaymentOverlay::Open(const std::string& title, const std::string& priceText,
                                     int headlessFrames, std::function<void()> onPay,
                                     std::function<void()> onCancel) {
    using namespace overlay;
    Engine::BeginBuild();
    SceneObject* root = OpenRoot("Payment", Color{0.0f, 0.0f, 0.0f, 0.72f});
    // Anchored to the bottom centre: its middle lies 300 units above the edge, so a height of 560
    // spans 20 to 580.
    auto* sheet =
        Place(*root, "Sheet", {0.5f, 0}, {0.5f, 0}, {0, 300}, {1000, 560})->Owner().AddComponent<Image>();
    sheet->color = Color::FromHex("#f4f6f8");
    // The sheet's image takes no presses itself; those beside the buttons fall through to the
    // backdrop, which stops them.
    sheet->raycastTarget = false;
    SceneObject& s = sheet->Owner();
    AddText(s, "Store", {0, 220}, {900, 60}, 30)->text = "Store - payment";
    s.FindChild("Store")->GetComponent<Label>()->color = Color::FromHex("#5b6670");
    Label* name = AddText(s, "Product", {0, 120}, {900, 90}, 54);
    name->text = "<b>" + title + "</b>";
    name->color = Color::FromHex("#14191e");
    Label* price = AddText(s, "Price", {0, 20}, {900, 80}, 60);
    price->text = priceText;
    price->color = Color::FromHex("#1a7f37");
    Label* note = AddText(s, "Note", {0, -60}, {900, 50}, 26);
    note->text = "A stand-in of the app store: no money is taken.";
    note->color = Color::FromHex("#5b6670");

    auto* overlay = root->AddComponent<PaymentOverlay>();
    overlay->cancelButton_ = AddButton(s, "Cancel", {0.5f, 0.5f}, {-220, -180}, {380, 110},
                                       Color::FromHex("#d8dde3"), "Cancel", Color::FromHex("#14191e"), 40);
    overlay->payButton_ = AddButton(s, "Pay", {0.5f, 0.5f}, {220, -180}, {380, 110},
                                    Color::FromHex("#1a7f37"), "<b>Pay</b>", Color::White(), 44);
    overlay->headless_ = Application::IsHeadless();
    overlay->framesLeft_ = headlessFrames;
    overlay->onPay_ = std::move(onPay);
    overlay->onCancel_ = std::move(onCancel);
    // The listeners hold a Ref instead of the raw pointer, so a press arriving after the overlay
    // is gone does nothing.
    Ref<PaymentOverlay> ref(overlay);
    overlay->payButton_->onClick.AddListener([ref] {
        if (ref) ref->Pay();
    });
    overlay->cancelButton_->onClick.AddListener([ref] {
        if (ref) ref->Cancel();
    });
    Engine::EndBuild();
    return overlay;
}

void PaymentOverlay::Tick() {
    // Headless nobody presses: the sheet pays once its frames have run.
    if (!ended_ && headless_ && --framesLeft_ <= 0) Pay();
}

void PaymentOverlay::End(bool paid) {
    if (ended_) return;
    // Set before the callback runs, so a second press, a later tick or a call from inside the
    // callback cannot report another result.
    ended_ = true;
    Engine::Destroy(Owner());
    auto& callback = paid ? onPay_ : onCancel_;
    if (callback) callback();
}

}  // namespace engine::services

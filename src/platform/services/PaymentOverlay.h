#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace engine::services {

// The payment sheet of the local app store: it covers the game (taking every press), names the product
// and its price and offers Pay and Cancel. Headless it pays by itself after a number of frames.
class PaymentOverlay : public Component {
public:
    // Builds the sheet as a root kept across scene loads, above every other canvas.
    static PaymentOverlay* Open(const std::string& title, const std::string& priceText, int headlessFrames,
                                std::function<void()> onPay, std::function<void()> onCancel);

    Button* PayButton() const { return payButton_.Get(); }
    Button* CancelButton() const { return cancelButton_.Get(); }
    void Pay() { End(true); }
    void Cancel() { End(false); }

    void Tick() override;

private:
    void End(bool paid);

    bool headless_ = false;
    bool ended_ = false;
    int framesLeft_ = 0;
    std::function<void()> onPay_;
    std::function<void()> onCancel_;
    Ref<Button> payButton_;
    Ref<Button> cancelButton_;
};

}  // namespace engine::services

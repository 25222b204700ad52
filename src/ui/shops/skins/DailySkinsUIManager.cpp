/*
 * Shows the day's draw and counts down to the next one. DailySkinsManager holds the data: its
 * change event refills the cards and resets the timer, while its skip event and each change of
 * gems redraw the skip button. Tick runs the countdown between those events and looks for the
 * moment the skip becomes available.
 */
#include "ui/shops/skins/DailySkinsUIManager.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "persistence/user/UserInfo.h"
#include "platform/core/Time.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/skins/DailySkinsManager.h"
#include "progression/skins/SkinsUserManager.h"
#include "ui/shops/Looks.h"
#include "ui/shops/ShopNotice.h"

using shops::SetLook;

namespace {
// Puts an animator straight into its end state, so that nothing is seen fading out when the screen
// first opens.
void Jump(const engine::Ref<UIAnimator>& look, bool show) {
    if (look) look->SkipAnimation(show);
}
}  // namespace

void DailySkinsUIManager::OnFirstTick() {
    Jump(btnAnimator, false);
    Jump(purchaseAnimator, false);
    Jump(cantPurchaseAnimator, false);
    if (priceLbl) priceLbl->SetText(fmt::format("{}", SkipWaitPrice));

    engine::Ref<DailySkinsUIManager> self(this);
    // The cards and the button are filled only once the manager has its record; until then the
    // looks set above stay.
    DailySkinsManager::Initialize([self](DailySkinsManager::Record) {
        if (!self) return;
        self->HandleDailySkinsChanged();
        self->UI_UpdateSkipButton();
    });
    DailySkinsManager::OnDailySkinsChanged.Subscribe(*this, [this] { HandleDailySkinsChanged(); });
    DailySkinsManager::OnSkipUsed.Subscribe(*this, [this] { UI_UpdateSkipButton(); });
    if (auto* gems = UserInfo::GemsManagement())
        gems->OnMoneyChange.Subscribe(*this,
                                      [this](const mpz_class&, const mpz_class&) { UI_UpdateSkipButton(); });
    if (skipBtn) {
        // The button hands over its own done and error callbacks. Success passes straight through,
        // while a failure posts a notice first; error may be empty and is tested before the call.
        skipBtn->onSubmit = [](SelectableUILoader::Callback done, SelectableUILoader::Callback error) {
            DailySkinsManager::UseSkipBtn(done, [error] {
                // The draw and the gems stay as they were: nothing was charged for nothing.
                ShopNotice::Post("skins.daily.skip_failed");
                if (error) error();
            });
        };
    }
}

void DailySkinsUIManager::Tick() {
    // Unscaled time keeps the countdown running at real speed even when the game's time is slowed
    // or paused.
    timer -= engine::Time::UnscaledDeltaTime();
    if (timerLabel) timerLabel->text = FormatCountdown(timer);
    // The label is updated every frame, but the skip is looked up only on every tenth.
    if (engine::Time::FrameCount() % 10 != 0) return;
    auto data = DailySkinsManager::Instance().Cache();
    // The skip can become available merely because time passes, so it is polled here while the
    // button is hidden; once the button shows, this check stops.
    if (btnAnimator && !btnAnimator->Showing() && data && data->IsSkipTimeAvailable()) UI_UpdateSkipButton();
}

void DailySkinsUIManager::UI_UpdateSkipButton() {
    auto data = DailySkinsManager::Instance().Cache();
    if (!data || !data->IsSkipTimeAvailable()) {
        SetLook(btnAnimator, false);
        return;
    }
    SetLook(btnAnimator, true);
    // A balance equal to the price is enough. Exactly one of the two looks below is on at a time.
    const bool affordable = UserInfo::Gems() >= SkipWaitPrice;
    SetLook(purchaseAnimator, affordable);
    SetLook(cantPurchaseAnimator, !affordable);
}

void DailySkinsUIManager::HandleDailySkinsChanged() {
    auto data = DailySkinsManager::Instance().Cache();
    if (!data) return;
    // Taken from the draw again at each change, which also removes any drift gathered by the
    // frame-by-frame countdown.
    timer = data->RemainingTime();
    const auto ids = DailySkinsManager::CurrentSkinsId();
    // With three slots and two ids no card is touched, so ids[i] below stays within range; the
    // timer has already been set.
    if (ids.size() < SkinSlots.size()) return;
    auto* saver = SkinsUserManager::Instance().PurchaseManager.Saver();
    for (size_t i = 0; i < SkinSlots.size(); ++i) {
        if (!SkinSlots[i]) continue;
        // An id that names no line leaves the card as it was.
        if (auto line = saver->GetContainer(ids[i])) SkinSlots[i]->Setup(line);
    }
}

// 3725.9 becomes 3725 whole seconds and gives "01:02:05"; 90000 seconds are 25 hours and give
// "01:00:00", and -5 gives "00:00:05".
std::string DailySkinsUIManager::FormatCountdown(float seconds) {
    const auto whole = static_cast<int64_t>(std::fabs(seconds));
    return fmt::format("{:02}:{:02}:{:02}", (whole / 3600) % 24, (whole / 60) % 60, whole % 60);
}

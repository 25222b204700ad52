/*
 * Dresses one card of the world strip and runs the sale of its world. Setup binds the world,
 * subscribes to changes of world, money and player, and asks for the first look; a later change of
 * world or money ends in UpdateUI, which compares the card's index with the current world's.
 * Purchase is a chain of callbacks: current world, balance, saved record, world change, charge. An
 * answer can come after the card is gone, so the callbacks hold a Ref and test it before touching
 * the card.
 */
#include "ui/bounty/BountyWorldUI.h"

#include <gmpxx.h>

#include <utility>

#include "app/ColorHelper.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedLabel.h"
#include "progression/bounty/BountyManager.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/playerinfo/PlayerInfoSaver.h"
#include "ui/UIAnimator.h"
#include "ui/shops/Looks.h"
#include "ui/shops/ShopNotice.h"
#include "ui/widgets/SyncedText.h"

namespace {
constexpr const char* kTooDear = "map.error.money";
constexpr const char* kNotBought = "map.error.purchase";
}  // namespace

int32_t BountyWorldUI::Index() const {
    return currentWorld ? currentWorld->Index() : -1;
}

void BountyWorldUI::Setup(std::shared_ptr<const SurvivalWorldInfo> world, std::function<void()> onPurchase) {
    currentWorld = std::move(world);
    if (!currentWorld) return;
    if (titleTranslation) titleTranslation->SetId(currentWorld->NameId());
    const engine::Color picture = ColorHelper::ColorFromHex(currentWorld->Thumbnail());
    // The thumbnail is given as a hex colour; one with zero alpha leaves the image's own colour in
    // place.
    if (thumbnailImg && picture.a > 0.0f) thumbnailImg->color = picture;
    if (costText) costText->SetText(shops::MoneyPrice(currentWorld->Cost()));

    engine::Ref<BountyWorldUI> self(this);
    BountyManager::Instance().OnWorldChange.Subscribe(*this, [self](int32_t, int32_t now) {
        if (self) self->UpdateUI(now);
    });
    if (auto* money = UserInfo::MoneyManagement())
        money->OnMoneyChange.Subscribe(*this, [self](const mpz_class&, const mpz_class&) {
            if (self) self->HandleMoneyChange();
        });
    PlayerInfoSaver::OnPlayerChanged().Subscribe(*this, [self] {
        if (self) self->UI_UpdateDangerColor();
    });
    if (purchaseBtn)
        purchaseBtn->onClick.AddListener([self] {
            if (self) self->Purchase();
        });
    // The subscriptions act on later changes, so the first look is asked for here, once the world
    // and the texts are set.
    HandleMoneyChange();
    if (onPurchase) OnPurchase.Subscribe(*this, std::move(onPurchase));
}

// Ignores the amounts the event brings and asks for the current world again, because the look
// depends on the card's place as well as on the balance. Without a current world the look stays as
// it was.
void BountyWorldUI::HandleMoneyChange() {
    engine::Ref<BountyWorldUI> self(this);
    BountyManager::Instance().GetCurrentWorld([self](const SurvivalWorldInfo* current) {
        if (self && current) self->UpdateUI(current->Index());
    });
}

// With world 2 current, cards 0 and 1 take the default look, 2 the current one, 4 and up the
// locked one; card 3 alone goes on to the balance. The overlay is hidden first, as the three early
// returns would otherwise leave an earlier warning showing.
void BountyWorldUI::UpdateUI(int32_t selected) {
    if (dangerOverlayAnim) dangerOverlayAnim->Hide();
    const int32_t i = Index();
    if (i < selected) return UI_Default();
    if (i == selected) return UI_Current();
    if (i != selected + 1) return UI_Locked();
    UI_UpdateDangerColor();
    auto* money = UserInfo::MoneyManagement();
    if (!money) return;
    engine::Ref<BountyWorldUI> self(this);
    money->GetCurrentAmount(
        [self](const mpz_class& balance) {
            if (!self || !self->currentWorld) return;
            if (balance >= self->currentWorld->Cost()) {
                self->UI_CanPurchase();
            } else {
                self->UI_CantPurchase();
            }
        },
        {});
}

// Only on the next world's card, only while the player can afford it, and only for the two upper
// ratings.
void BountyWorldUI::UI_UpdateDangerColor() {
    engine::Ref<BountyWorldUI> self(this);
    auto hide = [self] {
        if (self && self->dangerOverlayAnim) self->dangerOverlayAnim->Hide();
    };
    BountyManager::Instance().GetCurrentWorld([self, hide](const SurvivalWorldInfo* current) {
        if (!self) return;
        const int32_t i = self->Index();
        // The place is tested before the price: a card without a world has index -1, which is not
        // one past a current index of 0 or more, so a null currentWorld is not read.
        if (!current || i != current->Index() + 1 || UserInfo::Money() < self->currentWorld->Cost())
            return hide();
        PlayerInfoSaver::CalculateWorldDifficulty(
            i,
            [self, hide](int32_t rating) {
                if (!self) return;
                if (rating < 2) return hide();
                for (size_t k = 0; k < self->dangerLevels.size(); ++k) {
                    // Rating 2 turns on entries 0 and 1, rating 3 entry 2 as well; the others are
                    // switched off, so no step stays lit from a former rating.
                    if (self->dangerLevels[k])
                        self->dangerLevels[k]->SetActive(static_cast<int32_t>(k) < rating);
                }
                if (self->dangerOverlayImage)
                    self->dangerOverlayImage->color =
                        rating == 2 ? self->dangerColor : self->extremeDangerColor;
                if (self->dangerOverlayAnim) self->dangerOverlayAnim->Show();
            },
            hide);
    });
}

// The world is made current first and paid for after; a charge that fails takes the world change back,
// so the player never holds a world that was not paid for, nor pays for one not held.
void BountyWorldUI::Purchase() {
    auto* money = UserInfo::MoneyManagement();
    if (purchasing || !currentWorld || !money) return;
    engine::Ref<BountyWorldUI> self(this);
    BountyManager::Instance().GetCurrentWorld([self, money](const SurvivalWorldInfo* current) {
        // Tested again inside the answer: another press may have got here first, or the current
        // world may have moved on since the press.
        if (!self || self->purchasing || !current || self->Index() != current->Index() + 1) return;
        self->purchasing = true;
        const int32_t index = self->Index();
        const mpz_class price = self->currentWorld->Cost();
        // Makes the failure callback for a message. A living card also clears its purchasing flag
        // through StopPurchase; if the card is gone, the player still gets the notice.
        auto fail = [self](const char* messageId) {
            return [self, messageId] {
                if (self) {
                    self->StopPurchase(messageId);
                } else {
                    ShopNotice::Post(messageId);
                }
            };
        };
        money->GetCurrentAmount(
            [self, money, index, price, fail](const mpz_class& balance) {
                if (price > balance) return fail(kTooDear)();
                BountyManager& bounties = BountyManager::Instance();
                bounties._saver.Load(
                    [self, money, index, price, fail](BountySaver::Record record) {
                        // A copy of the saved data from before the world change, which
                        // UndoWorldChange gets if the charge fails.
                        BountySaveData_v1 before = *record;
                        BountyManager::Instance().SetCurrentWorld(
                            index,
                            [self, money, price, fail, before] {
                                if (self) self->OnPurchase.Invoke();
                                money->ChargeOrUndo(
                                    price,
                                    [before](std::function<void()> done, std::function<void()> error) {
                                        BountyManager::Instance().UndoWorldChange(before, done, error);
                                    },
                                    [self](const mpz_class&) {
                                        if (self) self->purchasing = false;
                                    },
                                    fail(kNotBought));
                            },
                            fail(kNotBought));
                    },
                    fail(kNotBought));
            },
            fail(kNotBought));
    });
}

void BountyWorldUI::StopPurchase(const char* messageId) {
    purchasing = false;
    ShopNotice::Post(messageId);
}

void BountyWorldUI::ShowOnly(const engine::Ref<UIAnimator>& shown) {
    // Compares addresses, not values: `shown` has to be one of the five members itself. A copied
    // Ref would match none of them, and no look would be turned on.
    for (const engine::Ref<UIAnimator>* anim :
         {&defaultAnim, &selectedAnim, &lockedAnim, &canPurchaseAnim, &cantPurchaseAnim})
        shops::SetLook(*anim, anim == &shown);
}

void BountyWorldUI::UI_Default() {
    ShowOnly(defaultAnim);
}
void BountyWorldUI::UI_Current() {
    ShowOnly(selectedAnim);
}
void BountyWorldUI::UI_Locked() {
    ShowOnly(lockedAnim);
}
void BountyWorldUI::UI_CanPurchase() {
    ShowOnly(canPurchaseAnim);
}
void BountyWorldUI::UI_CantPurchase() {
    ShowOnly(cantPurchaseAnim);
}

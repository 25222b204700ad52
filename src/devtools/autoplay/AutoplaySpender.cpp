/*
 * Drives the shop menus by naming one button at a time: each call of Next reads the live scene and
 * returns the button to press, or null when this call has none. Begin has to come first, since a
 * new object starts in Done and would offer nothing. Each section first gets its menu open through
 * Open, then offers purchases until none is left or the cap is reached, and then Advance moves to
 * the next phase. What a press led to is not remembered but read back from the animators on later
 * calls.
 */
#include "devtools/autoplay/AutoplaySpender.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "ui/MenuNavigation.h"
#include "ui/UIAnimator.h"
#include "ui/shops/skills/SkillsUI.h"
#include "ui/shops/skins/BuySkinUI.h"
#include "ui/shops/store/PurchaseConfirmationWindow.h"
#include "ui/shops/weapons/CurrentWeaponUI.h"
#include "ui/shops/weapons/WeaponPurchaserUI.h"

namespace devtools {

namespace {
// Bounds the purchase presses in one section, so a section that always has something to buy still
// ends. Presses on a tab or on the dialog's accept button are not counted.
constexpr int kPressesPerSection = 8;

// Null gives false here and in Moving, so an absent animator means "cannot buy", not "wait".
bool Settled(const UIAnimator* look) {
    return look && look->Showing() && !look->Animating() && look->Owner().ActiveInHierarchy();
}
// A look still fading in or out: the screen has not caught up with the last press yet.
bool Moving(const UIAnimator* look) {
    return look && look->Animating();
}
// A section whose tab is not there (a feature gate keeps it hidden until a tutorial opens it).
bool Closed(const char* tab) {
    const engine::SceneObject* object = engine::Engine::Find(tab);
    return !object || !object->ActiveInHierarchy();
}
}  // namespace

void AutoplaySpender::Begin() {
    phase_ = Phase::Weapons;
    presses_ = 0;
}

// Relies on the enumerators standing in visiting order, e.g. Weapons (0) becomes Skills (1). It
// must not be called in Done, which has no successor.
void AutoplaySpender::Advance() {
    phase_ = static_cast<Phase>(static_cast<int>(phase_) + 1);
    presses_ = 0;
}

// Null has several meanings: the section is already open, another menu is still moving, or the tab
// has no button to give. Callers therefore test the button first and go on only when settled is
// true.
engine::Button* AutoplaySpender::Open(const std::string& menuId, const char* tab, bool& settled) const {
    settled = false;
    MenuNavigation* navigation = MenuNavigation::Instance();
    MenuBase* current = navigation ? navigation->currentMenu.Get() : nullptr;
    if (current && current->menuId == menuId) {
        settled = Settled(current->animator.Get());
        return nullptr;
    }
    if (current && Moving(current->animator.Get())) return nullptr;
    engine::SceneObject* object = engine::Engine::Find(tab);
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

engine::Button* AutoplaySpender::Next() {
    bool settled = false;
    switch (phase_) {
        case Phase::Weapons: {
            if (engine::Button* tab = Open("weapons", "Weapons Tab", settled)) return tab;
            if (!settled) return nullptr;
            auto* current = engine::Engine::FindObjectOfType<CurrentWeaponUI>();
            // Both looks are judged together, so neither may be in mid-fade; otherwise an upgrade
            // about to appear would be passed over for a line below.
            if (current &&
                (Moving(current->m_canPurchaseAnim.Get()) || Moving(current->m_hasLevelAnim.Get())))
                return nullptr;
            if (presses_ < kPressesPerSection && current && Settled(current->m_hasLevelAnim.Get()) &&
                Settled(current->m_canPurchaseAnim.Get()) && !current->Purchasing()) {
                ++presses_;
                return current->m_purchaseBtn.Get();
            }
            // Reached when the current weapon offers no upgrade. At the cap no line passes the
            // test, so the section ends.
            for (auto* line : engine::Engine::FindObjectsOfType<WeaponPurchaserUI>()) {
                if (presses_ < kPressesPerSection && Settled(line->m_canPurchaseAnim.Get()) &&
                    !line->BuyingWeapon()) {
                    ++presses_;
                    return line->purchaseBtn.Get();
                }
            }
            Advance();
            return nullptr;
        }
        case Phase::Skills: {
            // Skips a hidden section instead of waiting for a menu that cannot be opened yet.
            if (Closed("Character Tab")) {
                Advance();
                return nullptr;
            }
            if (engine::Button* tab = Open("character", "Character Tab", settled)) return tab;
            if (!settled) return nullptr;
            auto* screen = engine::Engine::FindObjectOfType<SkillsUI>();
            if (!screen || presses_ >= kPressesPerSection) {
                Advance();
                return nullptr;
            }
            // Tiers come before cards: a tier still fading ends the call, so no card is chosen
            // before that tier's look is known.
            for (const auto& tier : screen->tiersUI) {
                SkillTierPurchaseButtonUI* button = tier ? tier->purchaseBtn.Get() : nullptr;
                if (button && Moving(button->canPurchaseAnim.Get())) return nullptr;
                if (button && Settled(button->canPurchaseAnim.Get()) && !button->Purchasing()) {
                    ++presses_;
                    return button->purchaseBtn.Get();
                }
            }
            for (const auto& tier : screen->tiersUI) {
                if (!tier || !tier->Purchased()) continue;
                for (const auto& card : tier->containersUI) {
                    if (card && Moving(card->canPurchaseAnim.Get())) return nullptr;
                    if (card && !card->Purchasing() && card->purchaseBtn &&
                        card->purchaseBtn->Owner().ActiveInHierarchy() &&
                        Settled(card->canPurchaseAnim.Get())) {
                        ++presses_;
                        return card->purchaseBtn.Get();
                    }
                }
            }
            Advance();
            return nullptr;
        }
        case Phase::Skins: {
            if (engine::Button* tab = Open("skins", "Skins Tab", settled)) return tab;
            if (!settled) return nullptr;
            PurchaseConfirmationWindow* window = PurchaseConfirmationWindow::Instance();
            ConfirmationMenu* dialog = window ? window->menu.Get() : nullptr;
            // The dialog is handled before the cap is tested, so the one opened by the eighth
            // press is still accepted before the section ends.
            if (dialog && (dialog->IsShowing() || Moving(dialog->animator.Get()))) {
                // While the dialog fades or its purchase loads, wait; accept would otherwise be
                // offered again during the purchase.
                if (!Settled(dialog->animator.Get()) ||
                    (window->purchaseLoader && window->purchaseLoader->IsLoading()))
                    return nullptr;
                return dialog->m_acceptButton.Get();
            }
            if (presses_ < kPressesPerSection) {
                for (auto* card : engine::Engine::FindObjectsOfType<BuySkinUI>()) {
                    if (Moving(card->purchaseAnim.Get())) return nullptr;
                    if (card->ButtonBound() && Settled(card->purchaseAnim.Get())) {
                        ++presses_;
                        return card->purchaseBtn.Get();
                    }
                }
            }
            Advance();
            return nullptr;
        }
        case Phase::Home: {
            if (engine::Button* tab = Open("main", "Home Tab", settled)) return tab;
            // Done is reached only with the main menu open and at rest.
            if (settled) Advance();
            return nullptr;
        }
        case Phase::Done:
            return nullptr;
    }
    return nullptr;
}

}  // namespace devtools

/*
 * Follows one ability through three subscriptions: execution toggles the glow, combo changes set
 * the counter and value changes move the bar. Setup drops the earlier subscriptions before it
 * takes new ones, using the handles kept for Unbind.
 */
#include "match/hud/HUDAbility.h"

#include <fmt/format.h>

#include "combat/abilities/AbilityBase.h"
#include "platform/ui/Label.h"
#include "ui/UIAnimator.h"
#include "ui/bars/BarUI.h"

namespace Abilities {

void HUDAbility::Setup(const std::shared_ptr<AbilityBase>& newAbility) {
    if (!newAbility) return;
    Unbind();
    ability_ = newAbility;
    AbilityBase& ability = *newAbility;
    engine::Ref<HUDAbility> self(this);
    execute_ = ability.OnExecute.Subscribe([self](bool executing) {
        if (!self || !self->executionAnim) return;
        executing ? self->executionAnim->Show() : self->executionAnim->Hide();
    });
    combo_ = ability.ComboDetector().OnComboChange.Subscribe([self](int32_t, int32_t current) {
        if (!self) return;
        if (current == 0) {
            if (self->comboText) self->comboText->text.clear();
            if (self->comboAnim) self->comboAnim->Hide();
            return;
        }
        if (self->comboText) self->comboText->text = fmt::format("x{}", current);
        if (self->comboAnim) self->comboAnim->Show();
    });
    value_ = ability.OnValueChange.Subscribe([self](float old, float current) {
        if (!self) return;
        if (self->barAnim) {
            // The bar's animation plays only on crossing zero: 0 to 5 shows it, 5 to 8 leaves it
            // alone and 8 to 0 hides it.
            if (current == 0.0f) {
                self->barAnim->Hide();
            } else if (old == 0.0f) {
                self->barAnim->Show();
            }
        }
        if (self->bar) self->bar->SetValue(current, self->bar->max);
    });
    // The one place that passes the ability's own maximum; later value changes reuse bar->max.
    if (bar) bar->SetValue(ability.CurrentValue(), ability.MaxValue());
}

// Hides without unsubscribing, so a later event of the ability can show either part again.
void HUDAbility::Stop() {
    if (barAnim) barAnim->Hide();
    if (executionAnim) executionAnim->Hide();
}

void HUDAbility::Unbind() {
    // An ability already destroyed took its events with it, so only a living one needs
    // unsubscribing.
    if (auto ability = ability_.lock()) {
        ability->OnExecute.Unsubscribe(execute_);
        ability->OnValueChange.Unsubscribe(value_);
        ability->ComboDetector().OnComboChange.Unsubscribe(combo_);
    }
    ability_.reset();
}

}  // namespace Abilities

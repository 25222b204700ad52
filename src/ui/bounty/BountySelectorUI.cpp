/*
 * Fills one offer card from a bounty. What the asset holds is shown at once, while the price and
 * the new badge come from callbacks and start from neutral states. OnBountySet is raised between
 * the two groups of work, after the icons are made, so that listeners such as BountyTintUI can
 * colour the card. The callbacks check that the card still exists before touching it.
 */
#include <fmt/format.h>

#include "ui/bounty/BountySelectorUI.h"

#include "app/ColorHelper.h"
#include "app/ComponentExtensions.h"
#include "app/CustomMath.h"
#include "app/Helper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedLabel.h"
#include "progression/bounty/BountyManager.h"
#include "progression/xp/XPManager.h"
#include "ui/UIAnimator.h"

void BountySelectorUI::Setup(std::shared_ptr<BountyAsset> shown, std::function<void()> handleSelect) {
    bounty = std::move(shown);
    if (!bounty) return;
    // The placeholder is written before the earnings are requested; written later, it could
    // overwrite an answer that came at once.
    if (priceText) priceText->text = "$--";
    if (thumbnail && !bounty->thumbnail.empty()) {
        const engine::Color portrait = ColorHelper::ColorFromHex(bounty->thumbnail);
        // A colour with zero alpha is not applied, so the image keeps the one it had.
        if (portrait.a > 0.0f) thumbnail->color = portrait;
    }
    if (nameLoc) nameLoc->SetId(bounty->nameId);
    engine::Ref<BountySelectorUI> self(this);
    XP::XPManager::Instance().CalculateEarnings(
        bounty->Reward(),
        [self](const mpz_class& earnings) {
            if (self && self->priceText)
                self->priceText->text =
                    fmt::format("${}", Utilities::Math::CustomMath::BigToString(earnings));
        },
        {});
    // Clears the row and then adds one icon per point: a count of 3 gives three icons, and zero or
    // less leaves the row empty.
    auto icons = [](engine::SceneObject* container, const engine::Template& icon, int count,
                    const char* name) {
        if (!container) return;
        Utilities::Helper::DestroyAllChildren(*container);
        for (int i = 0; i < count; ++i)
            Utilities::Helper::CreateChild(container, name, icon);
    };
    icons(famePointsContainer.Get(), famePointsTemplate, bounty->famePoints, "_fame_points");
    icons(difficultyContainer.Get(), difficultyTemplate, bounty->difficulty, "_difficulty");
    if (selectButton) {
        selectButton->onClick.AddListener([handleSelect] {
            if (handleSelect) handleSelect();
        });
    }
    OnBountySet.Invoke(bounty);
    // There are three ways to open: an always-open card skips the animation, an active one plays
    // it after half a second, and an inactive one calls Show at once without the delay.
    if (openAnim) {
        if (alwaysOpen) {
            openAnim->SkipAnimation(true);
        } else if (Owner().ActiveInHierarchy()) {
            engine::Ref<UIAnimator> open = openAnim;
            ComponentExtensions::ExecuteLater(
                *this,
                [open] {
                    if (open) open->Show();
                },
                0.5f);
        } else {
            openAnim->Show();
        }
    }
    // Hidden until the answer says the bounty is not completed, so a beaten bounty does not flash
    // the badge while the check runs.
    if (newTextContainer) newTextContainer->SetActive(false);
    BountyManager::Instance().IsBountyCompleted(*bounty, [self](bool completed) {
        if (self && !completed && self->newTextContainer) self->newTextContainer->SetActive(true);
    });
}

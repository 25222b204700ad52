/*
 * Fills one tier's panel and keeps its look current. Setup stores the tier, subscribes to the
 * skills events, builds the cards through Reread and then sets up the buy button. The event
 * handlers and Reread update purchased and tierToPurchase, from which LookUpdate chooses the look.
 */
#include "ui/shops/skills/SkillTierUI.h"

#include "app/Helper.h"
#include "progression/skills/SkillsManager.h"
#include "ui/shops/Looks.h"

using shops::SetLook;

void SkillTierUI::Setup(const SkillTierAsset* newTier) {
    tier = newTier;
    info.SetValue(static_cast<float>(tier->Index() + 1));
    if (title) title->SetText(info.Text());
    SkillsManager& skills = SkillsManager::Instance();
    skills.OnTierPurchased.Subscribe(*this, [this](const SkillTierAsset* t) {
        tierToPurchase = t ? t->Next() : nullptr;
        if (t == tier) {
            purchased = true;
            // A purchase redraws two panels, that of the tier just bought and that of the tier now
            // next; the others keep their look.
            LookUpdate();
        } else if (tier == tierToPurchase) {
            LookUpdate();
        }
    });
    skills.OnReset.Subscribe(*this, [this] {
        const SkillTierAsset* first = SkillsManager::Instance().Tree().GetTier(0);
        tierToPurchase = first ? first->Next() : nullptr;
        purchased = false;
        LookUpdate();
    });
    // A restore rereads the state without building cards, which would otherwise be added a second
    // time.
    skills.OnRestored.Subscribe(*this, [this] { Reread(false); });
    Reread(true);
    if (purchaseBtn) purchaseBtn->Setup(tier);
}

void SkillTierUI::Reread(bool buildCards) {
    engine::Ref<SkillTierUI> self(this);
    SkillsManager::Instance().GetCurrentTier(
        [self, buildCards](const SkillTierAsset* current) {
            if (!self || !current) return;
            self->tierToPurchase = current->Next();
            // Owning a tier implies owning the earlier ones: with the current tier at index 1,
            // panels 0 and 1 are purchased.
            self->purchased = current->Index() >= self->tier->Index();
            if (buildCards && self->container) {
                for (const auto& skill : self->tier->containers) {
                    auto* card = Utilities::Helper::CreateFromTemplate<SkillContainerUI>(
                        self->container.Get(), self->cardTemplate, self->cardTemplate.Name());
                    // A card that could not be created is left out and the remaining skills still
                    // get theirs.
                    if (!card) continue;
                    self->containersUI.emplace_back(card);
                    card->Setup(skill.asset);
                }
            }
            self->LookUpdate();
        },
        {});
}

void SkillTierUI::LookUpdate() {
    if (purchased) {
        SetLook(lockedAnim, false);
        SetLook(unlockedAnim, true);
    } else {
        SetLook(lockedAnim, tier == tierToPurchase);
        SetLook(unlockedAnim, false);
    }
}

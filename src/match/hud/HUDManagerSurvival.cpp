/*
 * Wires the basic HUD to whichever of the survival and bounty managers exists when Setup runs,
 * then leaves the work to events. An enemy event names the enemy, a coin event starts a flight
 * that writes the counter when it lands, and game setup hands the manager's ability to the ability
 * bar. Cancelling or completing the match, both taken from the base manager, stops that bar.
 */
#include "match/hud/HUDManagerSurvival.h"

#include <fmt/format.h>

#include "combat/PlayerController.h"
#include "combat/PlayerInfo.h"
#include "match/hud/HUDAbility.h"
#include "match/hud/InGameCoinsManagerUI.h"
#include "match/managers/GameManagerBounty.h"
#include "match/managers/GameManagerSurvival.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/RectTransform.h"
#include "progression/bounty/BountyAsset.h"
#include "progression/money/MoneyHelper.h"

void HUDManagerSurvival::Setup() {
    HUDManagerBasic::Setup();
    engine::Ref<HUDManagerSurvival> self(this);
    auto setEnemy = [self](PlayerController& enemy) {
        if (self) self->SetEnemy(enemy);
    };
    if (GameManagerSurvival* survival = GameManagerSurvival::Instance()) {
        survival->OnEnemySet.Subscribe(*this, setEnemy);
        if (currentCoins) currentCoins->text = "$0";
        // Each change runs a routine of its own, so hits in quick succession can have several
        // flights in the air at once.
        survival->OnCoinsChange.Subscribe(*this, [self](int32_t old, int32_t now, glm::vec3 contact) {
            if (self) self->StartRoutine(self->Coins(old, now, contact));
        });
        survival->OnGameSetup.Subscribe(*this, [self] {
            // The manager is looked up again when the event fires, so the ability is read as it
            // stands then and not at subscription.
            GameManagerSurvival* m = GameManagerSurvival::Instance();
            if (self && m && self->ability) self->ability->Setup(m->Ability);
        });
    }
    if (GameManagerBounty* bounty = GameManagerBounty::Instance()) {
        bounty->OnEnemySet.Subscribe(*this, setEnemy);
        if (currentCoins) currentCoins->text = "$0";  // a bounty raises no coin event
        bounty->OnGameSetup.Subscribe(*this, [self] {
            GameManagerBounty* m = GameManagerBounty::Instance();
            if (self && m && self->ability) self->ability->Setup(m->Ability);
        });
    }
    if (GameManagerBase* manager = Manager()) {
        manager->OnCancelGame.Subscribe(*this, [self] {
            if (self) self->StopAbility();
        });
        manager->OnComplete.Subscribe(*this, [self](bool) {
            if (self) self->StopAbility();
        });
    }
}

void HUDManagerSurvival::StopAbility() {
    if (ability) ability->Stop();
}

engine::Routine HUDManagerSurvival::Coins(int32_t old, int32_t now, glm::vec3 contact) {
    co_await waitForCoins;
    InGameCoinsManagerUI* coins = inGameCoins.Get();
    if (!coins) co_return;
    // Without a counter rectangle the flight ends at the screen point (0, 0).
    glm::vec2 end{0.0f};
    if (engine::RectTransform* counter = currentCoinsRT.Get()) {
        // The counter's pivot on the screen (its corners bring its layout up to date first).
        const auto corners = counter->GetWorldCorners();
        const glm::vec2 pivot = counter->Pivot();
        // Walks from corner 0 along the edge to corner 3 by pivot.x and along the edge to corner 1
        // by pivot.y. Corners 0, 3 and 1 at (100, 200), (300, 200) and (100, 240) with a pivot of
        // (0.5, 1) give (200, 240).
        const glm::vec3 at =
            corners[0] + (corners[3] - corners[0]) * pivot.x + (corners[1] - corners[0]) * pivot.y;
        end = {at.x, at.y};
    }
    engine::Ref<engine::Label> counter = currentCoins;
    // A drop counts as a gain of 0, since a negative difference cast to unsigned would become a
    // huge amount: 25 to 30 flies 5, 30 to 25 flies 0.
    const uint64_t gained = now > old ? static_cast<uint64_t>(now - old) : 0;
    // The callback writes the total captured for this flight instead of adding the gain to the
    // text.
    coins->Show(gained, contact, end, [counter, now] {
        if (counter)
            counter->text = fmt::format("${}", Utilities::Shopping::MoneyHelper::CurrencyFormat(now));
    });
}

void HUDManagerSurvival::OnRemoved() {
    // Ends coin routines that are still waiting; flights already under way are driven by their own
    // Tick.
    StopAllRoutines();
}

void HUDManagerSurvival::SetEnemy(PlayerController& enemy) {
    HUDManagerBasic::SetEnemy(enemy);
    engine::Label* label = nameLoc.Get();
    if (!label) return;
    // The current bounty's name; without a bounty, the name of the enemy's tuning ("enemy." and its id).
    GameManagerBounty* bounty = GameManagerBounty::Instance();
    const PlayerInfo* info = enemy.Info();
    const std::string id = bounty && bounty->CurrentBounty
                               ? bounty->CurrentBounty->nameId
                               : fmt::format("enemy.{}", info ? info->id : std::string("unknown"));
    if (auto* localized = label->Owner().GetComponent<engine::LocalizedLabel>()) {
        localized->SetId(id);
    } else {
        // With no localized label the raw id is the text, such as "enemy.unknown" for an enemy
        // without info outside a bounty.
        label->text = id;
    }
}

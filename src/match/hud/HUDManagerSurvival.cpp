#include "match/hud/HUDManagerSurvival.h"

#include <fmt/format.h>

#include "combat/PlayerController.h"
#include "combat/PlayerInfo.h"
#include "match/managers/GameManagerBounty.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedLabel.h"
#include "progression/bounty/BountyAsset.h"

void HUDManagerSurvival::Setup() {
    HUDManagerBasic::Setup();
    GameManagerBounty* bounty = GameManagerBounty::Instance();
    if (!bounty) return;
    engine::Ref<HUDManagerSurvival> self(this);
    bounty->OnEnemySet.Subscribe(*this, [self](PlayerController& enemy) {
        if (self) self->SetEnemy(enemy);
    });
    if (currentCoins) currentCoins->text = "$0";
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
        label->text = id;
    }
}

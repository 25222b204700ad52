#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "match/hud/HUDManagerBasic.h"
#include "platform/core/Routine.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine
namespace Abilities {
class HUDAbility;
}
class HUDNewBounty;
class InGameCoinsManagerUI;

// The HUD of the bounty and the survival match, told apart by which manager exists: the basic HUD with
// the ability bar, the coin counter (a survival hit sends its coins flying to it; a bounty match never
// moves it from "$0") and, in a bounty, the bounty's name.
class HUDManagerSurvival : public HUDManagerBasic {
public:
    engine::Ref<HUDNewBounty> newBountyHUD;  // carried, not read
    engine::Ref<engine::Label> currentCoins;
    engine::Ref<InGameCoinsManagerUI> inGameCoins;
    engine::Ref<Abilities::HUDAbility> ability;
    engine::Ref<engine::Label> nameLoc;  // the enemy's name
    engine::Ref<engine::RectTransform> currentCoinsRT;
    const engine::Wait waitForCoins = engine::WaitForSeconds(0.15f);

    void Setup() override;
    void SetEnemy(PlayerController& enemy) override;
    void OnRemoved() override;

private:
    engine::Routine Coins(int32_t old, int32_t now, glm::vec3 contact);
    void StopAbility();
};

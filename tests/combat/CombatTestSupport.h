#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "combat/PlayerController.h"
#include "combat/PlayerInfo.h"
#include "combat/weapons/WeaponInfo.h"
#include "combat/weapons/WeaponInfoBase.h"
#include "match/environment/EnvironmentManager.h"
#include "match/managers/GameManagerBase.h"
#include "support/EngineTest.h"

namespace combattest {

// A match manager with nothing of its own, for the fight's "is the match playing" rule.
class PlainMatch : public GameManagerBase {
public:
    void RestartGame() override {}
};

// The game's content with the arena built: both characters spawned on their stacks (no match manager,
// so damage always counts) and given time to land.
class CombatTest : public testsupport::EngineTest {
protected:
    void SetUp() override;

    struct Duel {
        EnvironmentManager* environment = nullptr;
        PlayerController* player = nullptr;  // left, facing right
        PlayerController* enemy = nullptr;
    };
    // In the level template `arena` (the plain "Arena" by default).
    Duel SpawnDuel(std::shared_ptr<WeaponInfoBase> playerWeapon, std::shared_ptr<WeaponInfoBase> enemyWeapon,
                   std::shared_ptr<PlayerInfo> playerInfo = nullptr, const char* arena = "Arena");

    // A pistol made in code: 60 damage, 6 rounds, 0.1 s cool-down, 1 s reload, fires airborne too.
    static std::shared_ptr<WeaponInfo> TestPistol();
    static std::shared_ptr<WeaponInfoBase> LoadWeapon(const std::string& name);
    static std::shared_ptr<PlayerInfo> InfoWith(double damageMultiplier, float reloadMultiplier = 1.0f);
    // The unit direction from the character's muzzle to a world point.
    static glm::vec2 AimAt(const PlayerController& shooter, glm::vec2 point);
    static glm::vec2 HeadOf(const PlayerController& c);
    static glm::vec2 ChestOf(const PlayerController& c);
    // Runs frames until the condition holds (at most `limit`); true when it did.
    template <class F>
    static bool FramesUntil(F condition, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }
};

}  // namespace combattest

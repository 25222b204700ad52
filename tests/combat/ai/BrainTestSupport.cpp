/*
 * Builds the two-character scene the brain tests share and lets them steer it. SetUp spawns the
 * duel and tunes each side with its own copy of the standard enemy asset. StandOn and MarkShot
 * then put a character on a chosen platform or imitate fire across one, and both find the platform
 * through PlatformAt, which throws on a bad index.
 */
#include "BrainTestSupport.h"

#include <stdexcept>

#include "combat/DetectPlatformManagerShots.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Time.h"

namespace braintest {

void BrainTest::SetUp() {
    CombatTest::SetUp();
    duel = SpawnDuel(TestPistol(), TestPistol());
    brain = StandardBrain();
    duel.enemy->SetInfo(brain);
    duel.player->SetInfo(StandardBrain());
}

std::shared_ptr<PlayerAIInfoBase> BrainTest::StandardBrain() {
    // A fresh clone per call keeps a test's edits, such as a shorter cooldown, out of the loaded
    // asset and the other character.
    return engine::CloneAsset(*engine::AssetDatabase::Load<PlayerAIInfoBase>("Data/Enemies/StandardEnemy"));
}

Platform& BrainTest::PlatformAt(PlayerController& character, int index) {
    Platform* platform = character.Platforms()->GetPlatform(index);
    if (!platform) throw std::logic_error("no such platform");
    return *platform;
}

void BrainTest::StandOn(PlayerController& character, int index) {
    const auto landed = [&] { return !character.IsMoving() && character.OnGround(); };
    FramesUntil(landed);
    // At most eight hops, so a blocked way ends in the throw below and not in an endless loop.
    for (int guard = 0; guard < 8 && character.CurrentPlatform() != &PlatformAt(character, index); ++guard) {
        const int at = character.Platforms()->GetPlatformId(character.CurrentCollider());
        if (at < index) {
            character.Up();
        } else {
            character.Down();
        }
        Frames(1);
        FramesUntil(landed);
        Frames(5);
    }
    if (character.CurrentPlatform() != &PlatformAt(character, index))
        throw std::logic_error("could not hop there");
}

void BrainTest::MarkShot(PlayerController& character, int index) {
    auto* module =
        character.Platforms()->Module<DetectPlatformManagerShots>(PlatformManagerModulesId::DetectShots);
    for (auto& detector : module->platformDetectors) {
        if (detector->platform.Get() != &PlatformAt(character, index)) continue;
        detector->lastBeinghShotTime = engine::Time::ScaledTime();
        // The time is stamped before the event goes out, so a listener already sees the new shot.
        detector->OnDetectShot.Invoke(*detector->platform);
    }
}

}  // namespace braintest

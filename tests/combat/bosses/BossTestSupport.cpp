/*
 * Builds a boss duel from the arena's own spawners, in an order that later steps rely on: the
 * match, the arena, the player, the boss, and last the brain. Both characters are spawned with the
 * test pistol and get time to land before the brain is set up against the player.
 */
#include "BossTestSupport.h"

#include "combat/ai/CharacterAI.h"
#include "combat/ai/PlayerAIInfoBase.h"
#include "match/spawning/CharacterCreatorInfo.h"
#include "match/spawning/CharacterSpawner.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"

namespace bosstest {

BossTest::BossDuel BossTest::SpawnBoss(const std::string& arena, const std::string& characterTemplate,
                                       const std::string& infoPath, bool withMatch,
                                       std::shared_ptr<PlayerInfo> bossInfo) {
    BossDuel duel;
    if (withMatch) {
        duel.match = engine::SceneObject::Create("Match")->AddComponent<combattest::PlainMatch>();
        duel.match->IsPlaying = true;
        Frames(1);
    }
    engine::Templates::Instantiate(arena);
    EnvironmentManager* environment = EnvironmentManager::Instance();
    auto playerCreator = engine::CloneAsset(
        *engine::AssetDatabase::Load<CharacterCreatorInfo>("Data/Characters/PlayerCreator"));
    playerCreator->info.asset = LoadInfo<PlayerAIInfoBase>("Data/Enemies/StandardEnemy");
    // The callback fills in the local duel by reference, so it must have run before the brain is
    // set up below.
    environment->playerSpawner->Spawn(*playerCreator, TestPistol(),
                                      [&](PlayerController& c) { duel.player = &c; });
    CharacterCreatorInfo bossCreator;
    bossCreator.characterTemplate = characterTemplate;
    // A given info wins over the path, which may then be empty.
    bossCreator.info.asset = bossInfo ? bossInfo : LoadInfo<PlayerAIInfoBase>(infoPath);
    environment->enemySpawner->Spawn(bossCreator, TestPistol(), [&](PlayerController& c) { duel.boss = &c; });
    Frames(30);  // land on the bottom platforms
    duel.brain = duel.boss->Owner().GetComponent<CharacterAI>();
    // A template without a brain is allowed; the duel then returns with a null brain.
    if (duel.brain) {
        duel.brain->Me = duel.boss;
        duel.brain->Enemy = duel.player;
        duel.brain->Setup();
    }
    return duel;
}

}  // namespace bosstest

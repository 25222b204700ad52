/*
 * Shared setup for the combat tests: registers the game's content, supplies weapons and character
 * data, and spawns two armed characters in an arena. Loaded assets are shared, so whatever a test
 * wants to alter is cloned first. The aiming helpers read live positions, so they are called right
 * before a shot.
 */
#include "CombatTestSupport.h"

#include "GameMain.h"
#include "match/spawning/CharacterCreatorInfo.h"
#include "match/spawning/CharacterSpawner.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Templates.h"

namespace combattest {

void CombatTest::SetUp() {
    EngineTest::SetUp();
    // Weapons, characters and arenas are looked up by name, so this must run before the first load
    // or spawn. Tests that reset the engine midway do not register again and rely on the content
    // staying known.
    game::RegisterContent();
}

std::shared_ptr<WeaponInfo> CombatTest::TestPistol() {
    auto w = std::make_shared<WeaponInfo>();
    w->id = "test_pistol";
    w->nameId = "weapons.test_pistol";
    w->model = "Pistol Model";
    w->bulletTemplate = "Bullet";
    w->bulletSpeed = 20.0f;
    w->damagePerBullet = 60.0;
    w->capacity = 6;
    w->reloadTime = 1.0f;
    w->shootCooldown = 0.1f;
    w->onlyOnGround = false;
    return w;
}

std::shared_ptr<WeaponInfoBase> CombatTest::LoadWeapon(const std::string& name) {
    return engine::AssetDatabase::Load<WeaponInfoBase>("Data/Weapons/" + name);
}

std::shared_ptr<PlayerInfo> CombatTest::InfoWith(double damageMultiplier, float reloadMultiplier) {
    // Works on a clone, so the multipliers do not reach other users of the Duelist data.
    auto info = engine::CloneAsset(*engine::AssetDatabase::Load<PlayerInfo>("Data/Characters/Duelist"));
    info->damageMultiplier = damageMultiplier;
    info->reloadTimeMultiplier = reloadMultiplier;
    return info;
}

CombatTest::Duel CombatTest::SpawnDuel(std::shared_ptr<WeaponInfoBase> playerWeapon,
                                       std::shared_ptr<WeaponInfoBase> enemyWeapon,
                                       std::shared_ptr<PlayerInfo> playerInfo, const char* arena) {
    Duel duel;
    engine::Templates::Instantiate(arena);
    // Read only after the arena is instantiated, because the arena brings the manager and its
    // spawners.
    duel.environment = EnvironmentManager::Instance();
    auto playerCreator = engine::CloneAsset(
        *engine::AssetDatabase::Load<CharacterCreatorInfo>("Data/Characters/PlayerCreator"));
    // Without a playerInfo the creator keeps its own. The pointer is stored as given, so a test
    // can still change the values after spawning.
    if (playerInfo) playerCreator->info.asset = playerInfo;
    auto enemyCreator = engine::AssetDatabase::Load<CharacterCreatorInfo>("Data/Characters/EnemyCreator");
    // The callbacks write into the local duel, so they must have run before this function returns.
    duel.environment->playerSpawner->Spawn(*playerCreator, playerWeapon,
                                           [&](PlayerController& c) { duel.player = &c; });
    duel.environment->enemySpawner->Spawn(*enemyCreator, enemyWeapon,
                                          [&](PlayerController& c) { duel.enemy = &c; });
    Frames(30);  // land on the bottom platforms
    return duel;
}

glm::vec2 CombatTest::AimAt(const PlayerController& shooter, glm::vec2 point) {
    const glm::vec2 d = point - glm::vec2(shooter.ShootPosition()->Position());
    // Scales to length 1, so an offset of (3, 4) becomes (0.6, 0.8). The point must differ from
    // the muzzle, or this divides by zero.
    return d / glm::length(d);
}

glm::vec2 CombatTest::HeadOf(const PlayerController& c) {
    return glm::vec2(c.Owner().FindChild("Head")->Position());
}

glm::vec2 CombatTest::ChestOf(const PlayerController& c) {
    // Aims 0.2 above the position of the Chest object, not at it.
    return glm::vec2(c.Owner().FindChild("Chest")->Position()) + glm::vec2(0.0f, 0.2f);
}

}  // namespace combattest

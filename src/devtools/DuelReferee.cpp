#include "devtools/DuelReferee.h"

#include <stdexcept>

#include "combat/PlayerController.h"
#include "combat/PlayerControllerWithRevive.h"
#include "combat/ai/CharacterAI.h"
#include "combat/ai/PlayerAIInfoBase.h"
#include "combat/input/GameInputManager.h"
#include "combat/weapons/WeaponBase.h"
#include "devtools/DuelBosses.h"
#include "devtools/DuelWeapons.h"
#include "match/loading/OnGameReadyEvents.h"
#include "match/spawning/CharacterCreatorInfo.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "ui/InputHelper.h"

namespace devtools {

namespace {

std::shared_ptr<CharacterCreatorInfo> Creator(const char* characterTemplate, const std::string& infoPath,
                                              std::shared_ptr<PlayerAIInfoBase> info) {
    auto creator = std::make_shared<CharacterCreatorInfo>();
    creator->characterTemplate = characterTemplate;
    creator->info.path = infoPath;
    creator->info.asset = std::move(info);
    return creator;
}

std::shared_ptr<WeaponInfoBase> WeaponFor(const std::string& name, const PlayerAIInfoBase& brain) {
    if (name.empty()) {
        if (!brain.defaultWeapon) throw std::runtime_error("The enemy tuning asset names no default weapon");
        return brain.defaultWeapon.asset;
    }
    return DuelWeapons::Load(name);
}

}  // namespace

void DuelReferee::OnCreated() {
    OnGameReadyEvents::InstanceOrNew();
    loaded_ = OnGameReadyEvents::SubscribeToLoad([this] { OnLoaded(); });
}

void DuelReferee::OnRemoved() {
    OnGameReadyEvents::UnsubscribeFromLoad(loaded_);
}

// The match tree stands and its manager is about to set up: it plays with the duel's characters.
void DuelReferee::OnLoaded() {
    OnGameReadyEvents::UnsubscribeFromLoad(loaded_);
    GameManagerBounty* manager = GameManagerBounty::Instance();
    if (!manager) throw std::runtime_error("The bounty level built no bounty match");
    auto brain = engine::AssetDatabase::Load<PlayerAIInfoBase>(config_.brainInfo);
    // The left side wears the player's look; both sides play under the same brain, the left one with
    // the player's values when it plays the player's build.
    std::shared_ptr<PlayerAIInfoBase> left = brain;
    if (config_.playerBuild) {
        left = engine::CloneAsset(*brain);
        static_cast<PlayerInfo&>(*left) = *config_.playerBuild->info;
    }
    manager->playerCreator.asset = Creator("Player Character", config_.brainInfo, left);
    manager->enemyCreator.asset =
        config_.enemyCreator ? config_.enemyCreator : Creator("Enemy Character", config_.brainInfo, brain);
    manager->playerWeapon.asset =
        config_.playerBuild ? config_.playerBuild->weapon : WeaponFor(config_.weapons[0], *brain);
    manager->enemyWeapon.asset = WeaponFor(config_.weapons[1], *brain);
    if (config_.enemyCreator) {
        const auto* tuned = dynamic_cast<const PlayerAIInfoBase*>(config_.enemyCreator->info.Get());
        if (!tuned) throw std::runtime_error("The given enemy has no enemy tuning");
        manager->enemyWeapon.asset = WeaponFor(config_.weapons[1], *tuned);
    }
    if (!config_.enemy.empty()) {
        // A boss plays its own character, whose template carries its brain.
        const DuelBoss& boss = DuelBosses::Find(config_.enemy);
        auto bossInfo = engine::CloneAsset(*engine::AssetDatabase::Load<PlayerAIInfoBase>(boss.info));
        manager->enemyCreator.asset = Creator(boss.characterTemplate.c_str(), boss.info, bossInfo);
        manager->enemyWeapon.asset = WeaponFor(config_.weapons[1], *bossInfo);
    }
    manager->OnGameSetup.Subscribe(Owner(), [this] { OnSetup(); });
    manager->OnComplete.Subscribe(Owner(),
                                  [this](bool leftWon) { End(leftWon ? DuelSide::Left : DuelSide::Right); });
    // A person who leaves the match through the pause menu ends the duel without a winner.
    manager->OnCancelGame.Subscribe(Owner(), [this] {
        if (!over_) left_ = true;
        End(DuelSide::None);
    });
    match_ = manager;
}

// The match gave the enemy its brain; the left side gets the same one unless a person plays it. Both
// brains keep the same rhythm, so shots of the two sides often land in one frame and the side that
// acts first wins a close fight: a toss of the seed decides which side that is (the brain added first
// acts first).
void DuelReferee::OnSetup() {
    PlayerController* left = Character(DuelSide::Left);
    PlayerController* right = Character(DuelSide::Right);
    // A duel is decided by its first death: nobody is offered a revive.
    for (PlayerController* side : {left, right}) {
        if (auto* revivable = dynamic_cast<PlayerControllerWithRevive*>(side))
            revivable->OnTryToRevive.Clear();
    }
    // A boss keeps the brain its template gave it, so it always acts second.
    const bool rightFirst = (config_.seed & 1u) != 0 || !config_.enemy.empty();
    const bool leftThinks = !config_.playerControls;
    if (!rightFirst && leftThinks) {
        if (auto* given = right->Owner().GetComponent<CharacterAI>()) engine::Engine::Destroy(*given);
    }
    auto think = [](PlayerController* me, PlayerController* enemy) {
        auto* brain = me->Owner().AddComponent<CharacterAI>();
        brain->Me = me;
        brain->Enemy = enemy;
        brain->Setup();
    };
    if (leftThinks) think(left, right);
    if (!rightFirst && leftThinks) think(right, left);
    Follow(0);
    Follow(1);
    if (config_.playerControls) InputHelper::Select(GameInputManager::Instance());
}

// Shots are counted bullet by bullet; a hit counts when the opponent lost health to it, and it is a
// headshot when it took more than a body shot deals.
void DuelReferee::Follow(int side) {
    PlayerController* me = Character(static_cast<DuelSide>(side));
    PlayerController* enemy = Character(static_cast<DuelSide>(1 - side));
    WeaponBase* weapon = me->Weapon();
    Counter& mine = counters_[static_cast<size_t>(side)];
    Counter& theirs = counters_[static_cast<size_t>(1 - side)];
    mine.stats.weapon = weapon ? DuelWeapons::NameOf(weapon->InfoBase->id) : "none";
    if (!weapon) return;
    weapon->OnBulletShotMoreInfo.Subscribe(
        Owner(), [&mine](glm::vec2, glm::vec2, BulletSuperBase&) { ++mine.stats.shots; });
    enemy->OnHealthChange.Subscribe(Owner(), [&theirs](uint64_t old, uint64_t now) {
        if (now < old) theirs.pendingDamage = old - now;
    });
    const uint64_t bodyDamage = weapon->TotalDamagePerBullet;
    engine::Ref<PlayerController> opponent = enemy;
    me->OnHitTarget.Subscribe(Owner(), [&mine, &theirs, opponent, bodyDamage](Target& target, glm::vec3) {
        if (&target != opponent.Get()) return;
        const uint64_t dealt = theirs.pendingDamage;
        theirs.pendingDamage = 0;
        if (dealt == 0) return;  // no damage: the fight was not on
        ++mine.stats.hits;
        if (dealt > bodyDamage) ++mine.stats.headshots;
    });
}

void DuelReferee::Tick() {
    if (over_ || !FightStarted()) return;
    if (MatchTime() >= config_.timeLimit) {
        if (GameManagerBounty* match = match_.Get()) match->StopGame();
        End(DuelSide::None);
    }
}

void DuelReferee::End(DuelSide winner) {
    if (over_) return;
    over_ = true;
    winner_ = winner;
    endTime_ = engine::Time::ScaledTime();
}

bool DuelReferee::FightStarted() const {
    const GameManagerBounty* match = match_.Get();
    return match && match->startTime >= 0.0f;
}

float DuelReferee::MatchTime() const {
    if (!FightStarted()) return 0.0f;
    const float now = over_ ? endTime_ : engine::Time::ScaledTime();
    return now - match_->startTime;
}

PlayerController* DuelReferee::Character(DuelSide side) const {
    const GameManagerBounty* match = match_.Get();
    if (!match) return nullptr;
    if (side == DuelSide::Left) return match->Player.Get();
    if (side == DuelSide::Right) return match->CurrentEnemy.Get();
    return nullptr;
}

DuelResult DuelReferee::Result() const {
    DuelResult result;
    result.seed = config_.seed;
    result.winner = winner_;
    result.left = left_;
    result.matchTime = MatchTime();
    for (int side = 0; side < 2; ++side) {
        result.sides[static_cast<size_t>(side)] = counters_[static_cast<size_t>(side)].stats;
        const PlayerController* c = Character(static_cast<DuelSide>(side));
        result.sides[static_cast<size_t>(side)].health = c ? c->Health() : 0;
    }
    return result;
}

}  // namespace devtools

/*
 * Shared machinery for objective completers: one-time completion with its event, and hooks into
 * the current match. Kinds that count shots call WatchPlayerShots, which waits for the game to
 * start and then passes bullets to OnBulletFired.
 */
#include "match/objectives/ObjectiveCompleter.h"

#include <fmt/format.h>

#include "combat/PlayerController.h"
#include "combat/weapons/WeaponBase.h"
#include "match/managers/GameManagerBase.h"

ObjectiveCompleter& ObjectiveCompleter::Setup(std::shared_ptr<ObjectiveBaseInfo> objective) {
    Objective = std::move(objective);
    return *this;
}

void ObjectiveCompleter::Complete() {
    if (IsCompleted()) return;
    // Set before the event fires, so a handler that asks IsCompleted or calls Complete again finds
    // it done.
    SetIsCompleted(true);
    OnComplete.Invoke();
}

PlayerController* ObjectiveCompleter::Player() {
    GameManagerBase* manager = GameManagerBase::InstanceBase();
    return manager ? manager->Player.Get() : nullptr;
}

bool ObjectiveCompleter::CompleteWhen(bool met) {
    if (met) Complete();
    // Returns the condition itself, so a met objective still answers true after an earlier
    // completion.
    return met;
}

// Seven significant digits, as a float holds them: 0.6 x 100 reads 60, not 60.000004.
std::string ObjectiveBaseInfo::DecimalText(float value) {
    return fmt::format("{:.7g}", value);
}

void ObjectiveCompleter::AtGameStart(std::function<void()> handler) {
    GameManagerBase* manager = GameManagerBase::InstanceBase();
    if (manager) manager->OnGameStart.Subscribe(*this, std::move(handler));
}

void ObjectiveCompleter::WatchPlayerShots() {
    AtGameStart([this] {
        PlayerController* player = Player();
        // Looked up at the start of the game, when the player should be holding its weapon.
        WeaponBase* weapon = player ? player->Weapon() : nullptr;
        if (!weapon) return;
        weapon->OnBulletShotMoreInfo.Subscribe(
            *this, [this](glm::vec2, glm::vec2, BulletSuperBase& bullet) { OnBulletFired(bullet); });
    });
}

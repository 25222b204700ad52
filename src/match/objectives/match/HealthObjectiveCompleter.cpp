#include "match/objectives/match/HealthObjectiveCompleter.h"

#include "combat/PlayerController.h"
#include "match/managers/GameManagerBase.h"

ObjectiveCompleter& HealthObjectiveInfo::CreateCompleter(engine::SceneObject& parent) {
    return CreateCompleterOf<HealthObjectiveCompleter>(parent);
}

void HealthObjectiveCompleter::OnFirstTick() {
    GameManagerBase* manager = GameManagerBase::InstanceBase();
    if (manager) manager->OnComplete.Subscribe(*this, [this](bool win) { TryToComplete(win); });
}

// Both sides in single precision, as the texts promise: exactly half left meets "at least half" and
// "at most half" alike.
bool HealthObjectiveCompleter::TryToComplete(bool win) {
    PlayerController* player = Player();
    if (!win || !player) return false;
    const float share = Info->healthPercentage * static_cast<float>(player->BaseHealth);
    const auto health = static_cast<float>(player->Health());
    return CompleteWhen(Info->type == HealthObjectiveInfo::Type::Greater ? share <= health : share >= health);
}

/*
 * Completes an achievement once the revive count reported by RevivesManager reaches the asset's
 * amount.
 */
#include "meta/achievements/kinds/match/TAchRevive.h"

#include "match/revive/RevivesManager.h"

std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase> TAchRevive::CreateCompleter() {
    return Quillmoss::Backend::Achievements::AchievementCompleterBase::Make<TAchReviveCompleter>(*this);
}

std::string TAchRevive::ContentText() const {
    return achievementkinds::Describe(TextId(), "ACHIEVEMENT_AMOUNT", static_cast<double>(amount));
}

void TAchReviveCompleter::Setup() {
    RevivesManager::Instance().OnRevive.Subscribe(Life().Guard([this](int count) {
        // With an amount of 3, reports of 1 and 2 do nothing and 3 completes; later reports are
        // stopped by CompleteNow.
        if (count >= ach.amount) CompleteNow();
    }));
}

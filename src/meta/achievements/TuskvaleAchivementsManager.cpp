/*
 * Keeps one manager and its catalogue in a shared slot, to which the static methods forward.
 * Building the manager sets up the catalogue, creates the saver on it and passes the saver's
 * events on through the manager's own, so screens subscribe to the manager alone.
 */
#include "meta/achievements/TuskvaleAchivementsManager.h"

#include "progression/CatalogueManagerSlot.h"

namespace {

progression::CatalogueManagerSlot<TuskvaleAchivementsManager, TuskvaleAchievementsDB>& Slot() {
    // Allocated once and never deleted, so no destructor runs at program exit, when other statics
    // may already be gone.
    static auto& slot =
        *new progression::CatalogueManagerSlot<TuskvaleAchivementsManager, TuskvaleAchievementsDB>(
            &GameValues::m_achivementsDB, "Data/Achievements/AchievementsDB");
    return slot;
}

}  // namespace

TuskvaleAchivementsManager& TuskvaleAchivementsManager::Instance() {
    return Slot().Instance();
}

TuskvaleAchivementsManager* TuskvaleAchivementsManager::Existing() {
    return Slot().Existing();
}

void TuskvaleAchivementsManager::Reset() {
    Slot().Reset();
}

std::shared_ptr<TuskvaleAchievementsDB> TuskvaleAchivementsManager::CatalogueDB() {
    return Slot().DB();
}

void TuskvaleAchivementsManager::SetDB(std::shared_ptr<TuskvaleAchievementsDB> db) {
    Slot().SetDB(std::move(db));
}

TuskvaleAchivementsManager::TuskvaleAchivementsManager(std::shared_ptr<TuskvaleAchievementsDB> db)
    : db_(std::move(db)) {
    db_->Setup();
    saver_ = std::make_unique<Quillmoss::Backend::Achievements::AchievementSaver>(*db_);
    // Capturing a bare `this` relies on the manager owning the saver: the events that hold these
    // handlers belong to it.
    saver_->OnAchievementCompleted.Subscribe(
        [this](const std::string& id) { OnAchievementCompleted.Invoke(id); });
    saver_->OnRewardClaimed.Subscribe([this](const std::string& id) { OnRewardClaimed.Invoke(id); });
    saver_->OnRefreshStart.Subscribe([this] { db_->Refresh(); });
}

// Completers would otherwise outlive the saver they use; the catalogue stays with the slot.
TuskvaleAchivementsManager::~TuskvaleAchivementsManager() {
    db_->Teardown();
}

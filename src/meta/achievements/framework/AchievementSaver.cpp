/*
 * Keeps the stored record of completed achievements, a map of it by id and the catalogue's assets
 * in step. Each query or change goes through Load, which builds the map from the record the first
 * time. A change is made on a copy of the list and saved; only when the save succeeds are the map
 * and the asset updated, the event raised and the caller answered, in that order.
 */
#include "meta/achievements/framework/AchievementSaver.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "meta/achievements/framework/AchievementCompleterBase.h"
#include "meta/achievements/framework/AchievementsDB.h"
#include "persistence/SaveKeys.h"

namespace Quillmoss::Backend::Achievements {

using Utilities::Saves::CallIfSet;

AchievementSaver::AchievementSaver(AchievementsDB& catalogue)
    : DocumentSaver(SaveKeys::AchievementsSaves), db(catalogue) {}

void AchievementSaver::Load(LoadCallback onDone, ErrorCallback onError) {
    DocumentSaver::Load(Life().Guard([this, onDone](Record record) {
        // The map is filled once; later loads go straight to the callback, as each change keeps
        // the map current itself.
        if (!mapBuilt_) {
            mapBuilt_ = true;
            for (const AchievementInfo& entry : record->completedAchievements) {
                // When an id is in the record twice, the first entry counts and the later ones are
                // skipped. ClaimReward also takes the first match.
                if (!CompletedAchievements.emplace(entry.id, entry).second) continue;
                // An id the catalogue lost stays in the record and changes nothing.
                auto asset = db.Find(entry.id);
                if (!asset) continue;
                asset->SetCompletedInfo(true, entry.hasReward);
                asset->progress = entry.progress;
                // The completer has a flag of its own; with it set, a new measurement answers 1 at
                // once and does not complete again.
                if (asset->Completer) asset->Completer->SetCompletedValue(true);
            }
        }
        CallIfSet(onDone, std::move(record));
    }),
                        std::move(onError));
}

void AchievementSaver::CompleteAchievement(const std::string& id, BoolCallback callback,
                                           ErrorCallback error) {
    Load(Life().Guard([this, id, callback, error](Record record) {
        // False tells the caller that it was complete already: nothing is saved and no event is
        // raised.
        if (CompletedAchievements.contains(id)) return CallIfSet(callback, false);
        // A copy, so a failed save leaves the loaded list without the new entry.
        auto changed = record->completedAchievements;
        const AchievementInfo entry{id, false, 1.0f};
        changed.push_back(entry);
        SaveField(record, &SaveData::completedAchievements, std::move(changed),
                  Life().Guard([this, entry, callback] {
                      // Map and asset change before the event, so its listeners already see the
                      // achievement completed and unclaimed.
                      CompletedAchievements[entry.id] = entry;
                      if (auto asset = db.Find(entry.id)) asset->SetCompletedInfo(true, false);
                      OnAchievementCompleted.Invoke(entry.id);
                      CallIfSet(callback, true);
                  }),
                  error);
    }),
         error);
}

void AchievementSaver::ClaimReward(const std::string& id, DoneCallback callback, ErrorCallback error) {
    Load(Life().Guard([this, id, callback, error](Record record) {
        auto changed = record->completedAchievements;
        auto it = std::ranges::find(changed, id, &AchievementInfo::id);
        // An id that was never completed and a reward already claimed both go to the error
        // callback, which is what stops a second claim at the record.
        if (it == changed.end() || it->hasReward) return CallIfSet(error);
        // The whole entry is replaced, so a claimed achievement is stored with a progress of 1
        // whatever it held before.
        const AchievementInfo entry{id, true, 1.0f};
        *it = entry;
        SaveField(record, &SaveData::completedAchievements, std::move(changed),
                  Life().Guard([this, entry, callback] {
                      CompletedAchievements[entry.id] = entry;
                      if (auto asset = db.Find(entry.id)) {
                          asset->SetCompletedInfo(true, true);
                          asset->progress = 1.0f;
                      }
                      // As with a completion, the event comes after the map and the asset are
                      // updated and before the caller's callback.
                      OnRewardClaimed.Invoke(entry.id);
                      CallIfSet(callback);
                  }),
                  error);
    }),
         error);
}

void AchievementSaver::GetCompletedAchievements(ListCallback callback, ErrorCallback error) {
    // This lambda uses nothing of the saver, only the record it is handed, so it needs no guard.
    Load([callback](Record record) { CallIfSet(callback, record->completedAchievements); }, std::move(error));
}

void AchievementSaver::IsCompleted(const std::string& id, BoolCallback callback, ErrorCallback error) {
    Load(Life().Guard(
             [this, id, callback](Record) { CallIfSet(callback, CompletedAchievements.contains(id)); }),
         std::move(error));
}

void AchievementSaver::HasReward(const std::string& id, BoolCallback callback, ErrorCallback error) {
    Load(Life().Guard([this, id, callback](Record) {
        auto it = CompletedAchievements.find(id);
        // True only once the reward is claimed; an achievement not completed and one completed but
        // unclaimed both give false.
        CallIfSet(callback, it != CompletedAchievements.end() && it->second.hasReward);
    }),
         std::move(error));
}

void AchievementSaver::ClearCache() {
    // Map and flag go together. With the flag still set, the next Load would leave the map empty;
    // with the old entries still there, it would skip them and not update their assets.
    CompletedAchievements.clear();
    mapBuilt_ = false;
    DocumentSaver::ClearCache();
}

}  // namespace Quillmoss::Backend::Achievements

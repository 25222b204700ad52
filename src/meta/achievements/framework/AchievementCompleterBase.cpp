/*
 * Drives an achievement from measurement to paid reward. A measured fraction is either reported to
 * the games service or, from 1 up, recorded through the manager's saver; a later claim checks the
 * saver's map, grants the rewards and then has the saver mark the claim. The answers may come
 * later, so the steps that touch the completer are wrapped in its lifetime guard.
 */
#include "meta/achievements/framework/AchievementCompleterBase.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "meta/achievements/framework/AchievementAssetBase.h"
#include "meta/achievements/framework/AchievementManagerBase.h"
#include "platform/core/Log.h"
#include "platform/localization/Localization.h"
#include "platform/services/PlayGames.h"

namespace Quillmoss::Backend::Achievements {

using Utilities::Saves::CallIfSet;

void AchievementCompleterBase::CalculateProgressAndComplete(ProgressCallback callback, Error error) {
    if (IsCompleted) return CallIfSet(callback, 1.0f);
    CalculateProgress(Life().Guard([this, callback, error](float p) {
        // At 1 or more the callback waits until the completion is recorded and gets the raw
        // fraction, 1.2 for 12 of 10. A smaller one is reported and answered at once.
        if (p >= 1.0f) {
            Complete([callback, p] { CallIfSet(callback, p); }, error);
            return;
        }
        ReportAchievement(p);
        CallIfSet(callback, p);
    }),
                      error);
}

void AchievementCompleterBase::Complete(Done callback, Error error) {
    // The saver raises its completion event before this answer, so a listener on that event can
    // still find IsCompleted false here.
    Manager().Saver().CompleteAchievement(achievement.id, Life().Guard([this, callback](bool newlyCompleted) {
        SetCompletedValue(true);
        CallIfSet(callback);
        // Only a new completion is reported; one that was already in the record just sets the
        // flag.
        if (newlyCompleted) ReportAchievement(100.0f);
    }),
                                          std::move(error));
}

void AchievementCompleterBase::ClaimReward(Done callback, Error error) {
    // Only a completed achievement whose rewards are not claimed yet pays, and one claim at a time: a
    // second claim (a double press, a claim still being stored) would grant the rewards again before
    // the record refused it.
    if (claiming_) return CallIfSet(error);
    AchievementSaver& saver = Manager().Saver();
    const std::string id = achievement.id;
    saver.Load(Life().Guard([this, &saver, id, callback, error](const std::shared_ptr<AchievementSaveData>&) {
        auto it = saver.CompletedAchievements.find(id);
        // The flag is tested again because two claims can both pass the first test while the
        // record is loading. Here hasReward means already claimed.
        if (claiming_ || it == saver.CompletedAchievements.end() || it->second.hasReward)
            return CallIfSet(error);
        claiming_ = true;
        // Both endings clear the flag before calling back, so the callback itself may start
        // another claim.
        auto finish = Life().Guard([this, callback] {
            claiming_ = false;
            CallIfSet(callback);
        });
        auto fail = Life().Guard([this, error] {
            claiming_ = false;
            CallIfSet(error);
        });
        GrantRewards(std::move(finish), std::move(fail));
    }),
               error);
}

void AchievementCompleterBase::GrantRewards(Done callback, Error error) {
    const auto& rewards = achievement.Rewards();
    const std::string id = achievement.id;
    AchievementSaver& saver = Manager().Saver();
    // With no rewards nobody would ever raise the count, so the claim is marked directly.
    if (rewards.empty()) return saver.ClaimReward(id, std::move(callback), std::move(error));
    // Every reward is started at once; the last one to answer marks the claim. A failed reward keeps
    // the count short, so the achievement stays claimable.
    auto claimed = std::make_shared<size_t>(0);
    // With three rewards the first two answers bring the count to 1 and 2, and the third makes it
    // 3 and marks the claim, once. The count is shared because the answers may outlive this call.
    const size_t total = rewards.size();
    for (const auto& reward : rewards) {
        reward->ClaimReward(Life().Guard([claimed, total, id, &saver, callback, error] {
            if (++*claimed == total) saver.ClaimReward(id, callback, error);
        }),
                            error);
    }
}

void AchievementCompleterBase::ReportAchievement(float fraction) {
    if (!achievement.sendToGooglePlay) return;
    // A fraction of 0.25 becomes 25. The 100 that Complete passes becomes 10000 and is cut to 100.
    const float percent = std::clamp(fraction * 100.0f, 0.0f, 100.0f);
    if (percent >= 100.0f)
        engine::Log::Info(
            fmt::format("ACHIEVEMENT {} UNLOCKED", engine::Localization::Get(achievement.NameId())));
    auto& games = engine::services::PlayGames::Instance();
    // Tested after the log line, so an unlock is logged even when the player is not signed in.
    if (!games.IsAuthenticated()) return;
    games.ReportProgress(achievement.id, static_cast<double>(percent), {});
}

}  // namespace Quillmoss::Backend::Achievements

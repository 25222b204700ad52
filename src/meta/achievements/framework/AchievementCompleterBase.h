#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "persistence/Lifetime.h"

namespace Quillmoss::Backend::Achievements {

class AchievementAssetBase;
class AchievementManagerBase;

// Follows one achievement's game event for the whole run: measures the progress as a fraction,
// completes the achievement at 1 or more, reports smaller fractions to the games service and claims
// the rewards. Made through Make, which runs the kind's Setup once the object is whole.
class AchievementCompleterBase {
public:
    using ProgressCallback = std::function<void(float)>;
    using Done = std::function<void()>;
    using Error = std::function<void()>;

    explicit AchievementCompleterBase(AchievementAssetBase& asset) : achievement(asset) {}
    virtual ~AchievementCompleterBase() = default;
    AchievementCompleterBase(const AchievementCompleterBase&) = delete;
    AchievementCompleterBase& operator=(const AchievementCompleterBase&) = delete;

    template <class T, class... Args>
    static std::shared_ptr<T> Make(Args&&... args) {
        auto completer = std::make_shared<T>(std::forward<Args>(args)...);
        completer->Setup();
        return completer;
    }

    AchievementAssetBase& achievement;
    bool IsCompleted = false;

    virtual AchievementManagerBase& Manager() = 0;
    // Records the completion; the callback (may be empty) runs whether or not it was new.
    virtual void Complete(Done callback, Error error);
    // Measures; completes at 1 or more, else reports the percentage. A completed one answers 1 at once.
    virtual void CalculateProgressAndComplete(ProgressCallback callback, Error error);
    virtual void CalculateProgress(ProgressCallback callback, Error error) = 0;
    // Grants every reward, then marks the achievement claimed. An achievement not completed, already
    // claimed or with a claim under way grants nothing and goes to the error callback.
    virtual void ClaimReward(Done callback, Error error);
    virtual void Setup() = 0;
    virtual void OnDestroy() {}

    void SetCompletedValue(bool completed) { IsCompleted = completed; }
    void Reset() { IsCompleted = false; }

protected:
    // Reports a fraction to the games service as a percentage (clamped to 0..100).
    void ReportAchievement(float fraction);
    // Handlers on events that may outlive the completer go through Life().Guard.
    const Utilities::Saves::Lifetime& Life() const { return lifetime_; }

private:
    void GrantRewards(Done callback, Error error);

    Utilities::Saves::Lifetime lifetime_;
    bool claiming_ = false;
};

}  // namespace Quillmoss::Backend::Achievements

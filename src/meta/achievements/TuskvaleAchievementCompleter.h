#pragma once
#include <cstdint>

#include "meta/achievements/framework/AchievementCompleterBase.h"

// The game's completer: its manager is the game's one, and every measured progress is published.
class TuskvaleAchievementCompleter : public Quillmoss::Backend::Achievements::AchievementCompleterBase {
public:
    using AchievementCompleterBase::AchievementCompleterBase;

    Quillmoss::Backend::Achievements::AchievementManagerBase& Manager() override;
    void Setup() override {}

    // current / total in floats, unclamped (12 of 10 is 1.2). A target of 0 or less is reached
    // (rather than a fraction that is infinite or not a number).
    template <class A, class B>
    float UpdateProgress(A current, B total) {
        if (!(static_cast<float>(total) > 0.0f)) return UpdateProgress(1.0f);
        return UpdateProgress(static_cast<float>(current) / static_cast<float>(total));
    }
    // Stores the fraction in the asset and raises the manager's OnProgressUpdated; returns it.
    float UpdateProgress(float progress);
    // Measures and completes, without callbacks.
    void TryToComplete() { CalculateProgressAndComplete({}, {}); }
};

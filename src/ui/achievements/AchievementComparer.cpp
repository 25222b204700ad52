#include "ui/achievements/AchievementComparer.h"

#include <cmath>

#include "meta/achievements/TuskvaleAchievementAssetBase.h"

namespace {
// Larger first: 1 when a > b, -1 when a < b.
int Descending(float a, float b) {
    return a > b ? 1 : (a < b ? -1 : 0);
}
int Descending(int32_t a, int32_t b) {
    return a > b ? 1 : (a < b ? -1 : 0);
}
}  // namespace

AchievementComparer::Key AchievementComparer::Key::Of(const TuskvaleAchievementAssetBase& asset) {
    Key key;
    key.Index = asset.Index;
    key.IsCompleted = asset.IsCompleted;
    key.HasRewards = asset.HasRewards;
    // A measurement that is not a number would leave the order undefined (and the sort unsafe).
    key.progress = std::isnan(asset.progress) ? 0.0f : asset.Progress();
    key.specificWorld = asset.specificWorld;
    return key;
}

// 0: completed with rewards to claim, 1: in progress, 2: claimed.
int AchievementComparer::Group(const Key& key) {
    if (!key.IsCompleted) return 1;
    return key.HasRewards ? 2 : 0;
}

bool AchievementComparer::OfCurrentWorld(const Key& key) const {
    return key.specificWorld == -1 || key.specificWorld == currentWorld;
}

int AchievementComparer::Compare(const Key& x, const Key& y) const {
    const int gx = Group(x), gy = Group(y);
    if (gx != gy) return gx < gy ? 1 : -1;
    if (gx == 1) {
        const bool cx = OfCurrentWorld(x), cy = OfCurrentWorld(y);
        if (cx != cy) return cx ? 1 : -1;
        if (!cx) {
            if (int byWorld = Descending(x.specificWorld, y.specificWorld)) return byWorld;
        }
        if (int byProgress = Descending(x.progress, y.progress)) return byProgress;
    }
    return Descending(y.Index, x.Index);
}

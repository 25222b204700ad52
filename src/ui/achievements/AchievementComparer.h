#pragma once
#include <cstdint>

class TuskvaleAchievementAssetBase;

// The order of the achievements list: completed ones with rewards to claim first, then those in
// progress (the current world's and the ones of no world by progress, then the other worlds, highest
// world first), then the claimed ones; ties go by catalogue index. It compares snapshots of the sorted
// values, so a sort on a worker thread reads nothing the main thread may change meanwhile.
class AchievementComparer {
public:
    // What the order reads of one achievement, taken on the main thread.
    struct Key {
        int32_t Index = 0;
        bool IsCompleted = false;
        bool HasRewards = false;
        float progress = 0.0f;
        int32_t specificWorld = -1;
        static Key Of(const TuskvaleAchievementAssetBase& asset);
    };

    int32_t currentWorld = 0;

    // 1 when x belongs before y, -1 when after (0 only for the same achievement).
    int Compare(const Key& x, const Key& y) const;
    bool operator()(const Key& x, const Key& y) const { return Compare(x, y) > 0; }

private:
    static int Group(const Key& key);
    bool OfCurrentWorld(const Key& key) const;
};

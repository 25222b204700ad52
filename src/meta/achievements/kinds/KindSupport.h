#pragma once
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "meta/achievements/TuskvaleAchievementAssetBase.h"
#include "meta/achievements/TuskvaleAchievementCompleter.h"
#include "platform/core/DataAsset.h"
#include "progression/bounty/BountyAsset.h"
#include "progression/bounty/BountySaver.h"

namespace achievementkinds {

// A kind's description: the translation of `textId` with "{token}" replaced by `value`.
std::string Describe(const std::string& textId, const std::string& token, const std::string& value);
// The same with a number (written as a number: 12, 1.5).
std::string Describe(const std::string& textId, const std::string& token, double value);
// A counted description: the "<textId>_one" text ("Play for an hour") when the count is 1 and the
// language has it, else `textId` with the count put in.
std::string DescribeCount(const std::string& textId, const std::string& token, double count);
// Seconds as whole minutes (the fraction dropped).
double WholeMinutes(float seconds);
// The count at `index` of a list of counts; 0 past its end.
int32_t CountAt(const std::vector<int32_t>& counts, int32_t index);
// How many of the bounties are in the completed set.
size_t CountCompleted(const std::vector<engine::AssetRef<BountyAsset>>& bounties,
                      const std::set<BountyId>& completed);
// The text of a levelled kind: `single` for level 1, `max` for -1 (the last level), else `toLevel`.
const std::string& LevelTextId(int32_t level, const std::string& single, const std::string& max,
                               const std::string& toLevel);
// The translated name of a bounty world of the catalogue; empty for a world it does not hold.
std::string WorldName(int32_t worldIndex);

// The completer of a moment kind: it measures 0 until its event shows the condition, and then
// completes at that moment.
class MomentCompleter : public TuskvaleAchievementCompleter {
public:
    using TuskvaleAchievementCompleter::TuskvaleAchievementCompleter;
    void CalculateProgress(ProgressCallback callback, Error error) override;

protected:
    // Completes unless already completed (progress 1 first).
    void CompleteNow();
};

}  // namespace achievementkinds

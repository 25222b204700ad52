/*
 * Shared helpers for the achievement kinds: description texts, small counting rules and the base
 * for conditions met in a single moment. Numbers are formatted and passed on to the string form of
 * Describe, which has ImprovementInfo build the text.
 */
#include "meta/achievements/kinds/KindSupport.h"

#include <fmt/format.h>

#include "platform/localization/Localization.h"
#include "progression/bounty/BountiesDB.h"
#include "progression/bounty/BountyManager.h"
#include "progression/skills/ImprovementInfo.h"

namespace achievementkinds {

std::string Describe(const std::string& textId, const std::string& token, const std::string& value) {
    return ImprovementInfo(textId, token, value).Text();
}

std::string Describe(const std::string& textId, const std::string& token, double value) {
    return Describe(textId, token, fmt::format("{}", value));
}

// For the text id "a.b" and count 1 it tries "a.b_one"; a count of 1.5, or a language without that
// entry, uses "a.b".
std::string DescribeCount(const std::string& textId, const std::string& token, double count) {
    const std::string one = textId + "_one";
    if (count == 1.0 && engine::Localization::HasTranslation(one)) return Describe(one, token, count);
    return Describe(textId, token, count);
}

// The cast cuts toward zero: 119 seconds give 1 and 59 seconds give 0.
double WholeMinutes(float seconds) {
    return static_cast<double>(static_cast<int64_t>(seconds / 60.0f));
}

int32_t CountAt(const std::vector<int32_t>& counts, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= counts.size()) return 0;
    return counts[static_cast<size_t>(index)];
}

// Bounties match by their pair of world and index, not by asset identity. Empty references are
// passed over, and a bounty listed twice counts twice.
size_t CountCompleted(const std::vector<engine::AssetRef<BountyAsset>>& bounties,
                      const std::set<BountyId>& completed) {
    size_t done = 0;
    for (const auto& bounty : bounties) {
        if (bounty && completed.contains(BountyId{bounty->World, bounty->Index})) ++done;
    }
    return done;
}

const std::string& LevelTextId(int32_t level, const std::string& single, const std::string& max,
                               const std::string& toLevel) {
    return level == 1 ? single : level == -1 ? max : toLevel;
}

// A missing catalogue, world or world info each yields the empty string.
std::string WorldName(int32_t worldIndex) {
    auto db = BountyManager::DB();
    const BountiesDB::BountyWorld* world = db ? db->GetWorld(worldIndex) : nullptr;
    if (!world || !world->worldInfo) return {};
    return engine::Localization::Get(world->worldInfo->NameId());
}

// Nothing is loaded here, so the error callback goes unused and the callback runs before this
// returns.
void MomentCompleter::CalculateProgress(ProgressCallback callback, Error) {
    const float progress = UpdateProgress(0.0f);
    if (callback) callback(progress);
}

// The guard makes repeated events harmless: once completed, neither the progress nor the
// completion is touched again.
void MomentCompleter::CompleteNow() {
    if (IsCompleted) return;
    UpdateProgress(1.0f);
    Complete({}, {});
}

}  // namespace achievementkinds

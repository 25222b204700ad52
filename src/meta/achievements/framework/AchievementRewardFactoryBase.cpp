/*
 * Turns a reward type and its text arguments into the object that grants it. Amounts are parsed
 * strictly and a bad one throws, which leaves the caller to choose between dropping one reward and
 * giving up the list.
 */
#include "meta/achievements/framework/AchievementRewardFactoryBase.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "meta/achievements/rewards/TuskvaleRewardFamePoints.h"
#include "meta/achievements/rewards/TuskvaleRewardGems.h"
#include "meta/achievements/rewards/TuskvaleRewardUnlockWeapons.h"
#include "meta/achievements/rewards/TuskvaleUniqueWeapon.h"

namespace Quillmoss::Backend::Achievements {

namespace {

// Returns a reference into `args`, valid only as long as that vector is.
const std::string& FirstArgument(const std::vector<std::string>& args) {
    if (args.empty()) throw std::invalid_argument("the reward has no argument");
    return args.front();
}

// The whole text as a decimal number of type T; nothing else (no sign for unsigned, no spaces).
template <class T>
T ParseWhole(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // The end check refuses trailing text: "12a" stops at the "a". "250" passes, "+5" does not,
    // and "-5" passes only for a signed type. A number too large for T is refused through the
    // error code.
    if (text.empty() || error != std::errc() || at != end)
        throw std::invalid_argument(
            fmt::format("the reward amount \"{}\" is not a whole number of its range", text));
    return value;
}

}  // namespace

std::vector<std::shared_ptr<AchievementRewardBase>> AchievementRewardFactoryBase::ParseRewards(
    const std::vector<RewardInfo>& infos) {
    std::vector<std::shared_ptr<AchievementRewardBase>> rewards;
    rewards.reserve(infos.size());
    // One bad description throws out of the whole list; AchievementAssetBase::Rewards calls
    // ParseReward for each info instead, so it can keep the good ones.
    for (const RewardInfo& info : infos)
        rewards.push_back(ParseReward(info.type, info.args));
    return rewards;
}

std::shared_ptr<AchievementRewardBase> AchievementRewardFactoryBase::ParseReward(
    RewardType type, const std::vector<std::string>& args) {
    switch (type) {
        case RewardType::Fame_Points:
            return std::make_shared<TuskvaleRewardFamePoints>(ParseWhole<int64_t>(FirstArgument(args)));
        case RewardType::Unique_Weapons:
            return std::make_shared<TuskvaleUniqueWeapon>(FirstArgument(args));
        case RewardType::Unlock_Weapons:
            // Takes the whole argument list, and an empty one is not refused here.
            return std::make_shared<TuskvaleRewardUnlockWeapons>(args);
        default:
            return std::make_shared<TuskvaleRewardGems>(ParseWhole<uint64_t>(FirstArgument(args)));
    }
}

}  // namespace Quillmoss::Backend::Achievements

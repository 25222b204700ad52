#pragma once
#include <string>

// The names of the older one-file saves; the savers that use them say which are still written, which
// are read once for conversion and which serve as document keys.
class SavesFileNames {
public:
    static constexpr const char* XPManager = "xp2.save";
    static constexpr const char* BountyManager = "bounty2.save";
    static constexpr const char* SurvivalManager = "survival2.save";
    static constexpr const char* Level = "levels_v1.save";
    static constexpr const char* Weapons = "weapons2.save";
    static constexpr const char* Money = "money4.save";
    static constexpr const char* Gems = "gems.save";
    static constexpr const char* Weapons2 = "purchased_weapons_2.save";
    static constexpr const char* Features = "features.save";
    static constexpr const char* Skills = "skills.save";
    static constexpr const char* PurchasedWeapons = "purchased_weapons2.save";
    static constexpr const char* HealthStat = "health2.save";
    static constexpr const char* DamageStat = "damage2.save";
    static constexpr const char* UserSelection = "user_selections2.save";
    static constexpr const char* AchievementsSaves = "achievements.save";
    static constexpr const char* Skins = "purchased_skins.save";
    static constexpr const char* ENG_revives = "eng_revives.save";

    // The one-file save of one level's completed objectives.
    static std::string Objective(const std::string& id) { return "objectives_v2_" + id + ".save"; }
};

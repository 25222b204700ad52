#pragma once

// The keys of the records inside the save document. Any text is a valid key: the one-shot purchase
// records live under three names of SavesFileNames.
class SaveKeys {
public:
    static constexpr const char* XPManager = "xp";
    static constexpr const char* BountyManager = "bounty";
    static constexpr const char* Money = "money";
    static constexpr const char* Gems = "gems";
    static constexpr const char* Features = "features";
    static constexpr const char* Skills = "skills";
    static constexpr const char* DailySkins = "daily_skins";
    static constexpr const char* Weapons = "weapons";
    static constexpr const char* UserSelection = "selections";
    static constexpr const char* AchievementsSaves = "achievements";
    static constexpr const char* Skins = "skins";
    static constexpr const char* Unlockables = "unlockables";
    static constexpr const char* PlayerData = "player_data";
    static constexpr const char* GameInfo = "game_info";
    static constexpr const char* ENG_revives = "engagement_revives";
    static constexpr const char* PlayerInfo = "player_info";
};

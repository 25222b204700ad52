/*
 * Defines the record of what the player has chosen and the saver that loads and stores it. The
 * record starts from built-in defaults, so a new player has a weapon, skin and ability before
 * choosing any. Callers go through the saver, whose results come back by callback, and its setters
 * change one field at a time. Of the four choices, only the album world announces its changes.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "persistence/SaveDataBase.h"
#include "persistence/savers/DocumentSaver.h"
#include "platform/core/Event.h"

// The player's selections: current weapon, skin and ability, and the world shown in the sticker album.
struct UserSelectionsSaveData_v1 : Utilities::Saves::SaveDataBase {
    // A literal that differs from the C++ name of the struct, so renaming the struct does not
    // change it.
    static constexpr std::string_view TypeName = "UserSelectionsSaver+SaveData_v1";
    static constexpr std::string_view VersionTag = "selection_saver_1";
    static constexpr const char* DefaultSkinId = "default_skin";
    static constexpr const char* DefaultWeaponId = "default_weapon.0";
    static constexpr const char* DefaultAbilityId = "default_ability";

    std::string selectedWeaponId = DefaultWeaponId;
    std::string selectedSkinId = DefaultSkinId;
    std::string selectedAbilityId = DefaultAbilityId;
    int32_t albumWorldIndex = 0;

    // These setters change only the record in memory; storing a choice goes through
    // UserSelectionsSaver.
    void SetWeapon(std::string id) { selectedWeaponId = std::move(id); }
    void SetSkin(std::string id) { selectedSkinId = std::move(id); }
    void SetAbility(std::string id) { selectedAbilityId = std::move(id); }
    void SetAlbumWorld(int32_t index) { albumWorldIndex = index; }

    // The one list that pairs each stored name with its member, for whatever visitor is passed in.
    // A new member stays invisible to visitors until it is added here.
    template <class V>
    void Fields(V& v) {
        v("selectedWeaponId", selectedWeaponId);
        v("selectedSkinId", selectedSkinId);
        v("selectedAbilityId", selectedAbilityId);
        v("albumWorldIndex", albumWorldIndex);
        // This Fields hides the one of the base, so the base's own fields are visited only through
        // this explicit call.
        SaveDataBase::Fields(v);
    }
};

// The saver of the selections (key "selections"). Ids are stored as given: the catalogues check them.
class UserSelectionsSaver : public Utilities::Saves::DocumentSaver<UserSelectionsSaveData_v1> {
public:
    using SaveData_v1 = UserSelectionsSaveData_v1;
    using TextCallback = std::function<void(const std::string&)>;
    // The defaults are repeated here so that users of the saver need not name the record's type.
    static constexpr const char* DefaultSkinId = SaveData_v1::DefaultSkinId;
    static constexpr const char* DefaultWeaponId = SaveData_v1::DefaultWeaponId;
    static constexpr const char* DefaultAbilityId = SaveData_v1::DefaultAbilityId;

    UserSelectionsSaver();

    // Raised after the album world is saved, also when it did not change (old, new).
    engine::Event<int32_t, int32_t> OnAlbumWorldIndexChange;

    void GetCurrentWeapon(TextCallback onDone, ErrorCallback onError);
    void GetCurrentSkin(TextCallback onDone, ErrorCallback onError);
    void GetCurrentAbility(TextCallback onDone, ErrorCallback onError);
    void GetCurrentAlbumWorld(std::function<void(int32_t)> onDone, ErrorCallback onError);

    void SetCurrentWeapon(std::string weapon, DoneCallback onDone, ErrorCallback onError);
    void SetCurrentSkin(std::string skin, DoneCallback onDone, ErrorCallback onError);
    void SetCurrentAbility(std::string ability, DoneCallback onDone, ErrorCallback onError);
    void SetCurrentAlbumWorld(int32_t worldIndex, DoneCallback onDone, ErrorCallback onError);

private:
    // `field` picks which of the record's string members to use, so the three ids share one way in
    // and one way out.
    void GetText(std::string SaveData_v1::*field, TextCallback onDone, ErrorCallback onError);
    void SetText(std::string SaveData_v1::*field, std::string id, DoneCallback onDone, ErrorCallback onError);
};

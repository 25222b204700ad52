/*
 * Reads and writes the player's current choices in one stored record. Each getter and setter first
 * loads that record; the three text ids share GetText and SetText, told apart by a pointer to the
 * member, while the album world has its own path because it is a number and raises an event.
 */
#include "persistence/user/UserSelectionsSaver.h"

#include "persistence/SaveKeys.h"

UserSelectionsSaver::UserSelectionsSaver() : DocumentSaver(SaveKeys::UserSelection) {}

void UserSelectionsSaver::GetCurrentWeapon(TextCallback onDone, ErrorCallback onError) {
    GetText(&SaveData_v1::selectedWeaponId, std::move(onDone), std::move(onError));
}
void UserSelectionsSaver::GetCurrentSkin(TextCallback onDone, ErrorCallback onError) {
    GetText(&SaveData_v1::selectedSkinId, std::move(onDone), std::move(onError));
}
void UserSelectionsSaver::GetCurrentAbility(TextCallback onDone, ErrorCallback onError) {
    GetText(&SaveData_v1::selectedAbilityId, std::move(onDone), std::move(onError));
}
void UserSelectionsSaver::GetCurrentAlbumWorld(std::function<void(int32_t)> onDone, ErrorCallback onError) {
    Load([onDone](Record record) { Utilities::Saves::CallIfSet(onDone, record->albumWorldIndex); },
         std::move(onError));
}

void UserSelectionsSaver::SetCurrentWeapon(std::string weapon, DoneCallback onDone, ErrorCallback onError) {
    SetText(&SaveData_v1::selectedWeaponId, std::move(weapon), std::move(onDone), std::move(onError));
}
void UserSelectionsSaver::SetCurrentSkin(std::string skin, DoneCallback onDone, ErrorCallback onError) {
    SetText(&SaveData_v1::selectedSkinId, std::move(skin), std::move(onDone), std::move(onError));
}
void UserSelectionsSaver::SetCurrentAbility(std::string ability, DoneCallback onDone, ErrorCallback onError) {
    SetText(&SaveData_v1::selectedAbilityId, std::move(ability), std::move(onDone), std::move(onError));
}

void UserSelectionsSaver::SetCurrentAlbumWorld(int32_t worldIndex, DoneCallback onDone,
                                               ErrorCallback onError) {
    // The load comes first because the event needs the old index, which only the record knows.
    Load(Life().Guard([this, worldIndex, onDone, onError](Record record) {
        // Kept aside before SaveField is given the new value. Going from 1 to 4 raises (1, 4), and
        // saving 4 again raises (4, 4).
        const int32_t old = record->albumWorldIndex;
        SaveField(record, &SaveData_v1::albumWorldIndex, worldIndex,
                  Life().Guard([this, old, worldIndex, onDone] {
                      // Raised in the save's success callback, so a failed save raises nothing and
                      // reaches `onError` alone. Listeners run before `onDone`.
                      OnAlbumWorldIndexChange.Invoke(old, worldIndex);
                      Utilities::Saves::CallIfSet(onDone);
                  }),
                  onError);
    }),
         onError);
}

void UserSelectionsSaver::GetText(std::string SaveData_v1::*field, TextCallback onDone,
                                  ErrorCallback onError) {
    // The callback receives the id by reference, so one that wants to keep it should make a copy.
    Load([field, onDone](Record record) { Utilities::Saves::CallIfSet(onDone, (*record).*field); },
         std::move(onError));
}

void UserSelectionsSaver::SetText(std::string SaveData_v1::*field, std::string id, DoneCallback onDone,
                                  ErrorCallback onError) {
    // `id` is captured by value to last until the record is loaded. No event follows a change of
    // weapon, skin or ability, so a caller that needs to react does it in `onDone`.
    Load(Life().Guard([this, field, id, onDone, onError](Record record) {
        SaveField(record, field, id, onDone, onError);
    }),
         onError);
}

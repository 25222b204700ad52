#pragma once
#include <string_view>

#include "persistence/SaveDataBase.h"
#include "persistence/savers/DocumentSaver.h"

// Whether the one-time conversion of the older one-file saves has been done for this player.
struct GameInfoSaveData_v1 : Utilities::Saves::SaveDataBase {
    static constexpr std::string_view TypeName = "GameInfoSaver+SaveData_v1";
    static constexpr std::string_view VersionTag = "game_info_saver_1";
    bool dataHasBeenRecovered = false;
    template <class V>
    void Fields(V& v) {
        v("dataHasBeenRecovered", dataHasBeenRecovered);
        SaveDataBase::Fields(v);
    }
};

// The saver of the record "game_info"; one for the whole run.
class GameInfoSaver : public Utilities::Saves::DocumentSaver<GameInfoSaveData_v1> {
public:
    using SaveData_v1 = GameInfoSaveData_v1;

    static GameInfoSaver& Instance();
    // Drops the instance (tests start from a fresh one).
    static void Reset();

    GameInfoSaver();

    // Records that the older saves have been converted.
    void SetRecoverData(DoneCallback callback, ErrorCallback error);
};

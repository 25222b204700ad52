#pragma once
#include <gmpxx.h>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "persistence/SaveDataBase.h"
#include "persistence/SerializableBigInteger.h"
#include "persistence/savers/DocumentSaver.h"
#include "platform/core/Event.h"

class BountyAsset;

// The player's lifetime statistics, the figures the achievements measure.
struct PlayerDataSaveData_v1 : Utilities::Saves::SaveDataBase {
    static constexpr std::string_view TypeName = "PlayerDataSaver+SaveData_v1";
    static constexpr std::string_view VersionTag = "player_data_saver_1";
    int32_t unlockedWorldIndex = 0;
    int32_t completedBounties = 0;
    std::vector<int32_t> completedBountiesByWorld;
    std::vector<int32_t> completedBountiesByDifficulty;
    int32_t failedBounties = 0;
    uint64_t bulletsShot = 0;  // in won bounty matches
    double playTime = 0.0;     // seconds of scaled game time
    int32_t timesXPClaimed = 0;
    float psychoGasTime = 0.0f;
    float viradozLaserTime = 0.0f;
    float timeInsideDraculaLights = 0.0f;
    int32_t pulseShieldHits = 0;
    SerializableBigInteger totalMoney{mpz_class(0)};
    SerializableBigInteger spentMoney{mpz_class(0)};

    template <class V>
    void Fields(V& v) {
        v("unlockedWorldIndex", unlockedWorldIndex);
        v("completedBounties", completedBounties);
        v("completedBountiesByWorld", completedBountiesByWorld);
        v("completedBountiesByDifficulty", completedBountiesByDifficulty);
        v("failedBounties", failedBounties);
        v("bulletsShot", bulletsShot);
        v("playTime", playTime);
        v("timesXPClaimed", timesXPClaimed);
        v("psychoGasTime", psychoGasTime);
        v("viradozLaserTime", viradozLaserTime);
        v("timeInsideDraculaLights", timeInsideDraculaLights);
        v("pulseShieldHits", pulseShieldHits);
        v("totalMoney", totalMoney);
        v("spentMoney", spentMoney);
        SaveDataBase::Fields(v);
    }
};

// The saver of the record "player_data": one load-change-save operation per statistic; its event is
// raised after the save succeeded, before the callback. A failure reaches only the error callback.
class PlayerDataSaver : public Utilities::Saves::DocumentSaver<PlayerDataSaveData_v1> {
public:
    using SaveData_v1 = PlayerDataSaveData_v1;
    PlayerDataSaver();

    engine::Event<mpz_class, mpz_class> OnSpentMoneyChange;
    engine::Event<mpz_class, mpz_class> OnTotalMoneyChange;
    engine::Event<uint64_t, uint64_t> OnBulletsShotChange;
    engine::Event<int32_t, int32_t> OnCompletedBountiesChange;
    engine::Event<int32_t, int32_t> OnCompletedBountiesByWorldChange;       // world, its count
    engine::Event<int32_t, int32_t> OnCompletedBountiesByDifficultyChange;  // difficulty, its count
    engine::Event<int32_t, int32_t> OnFailedBountiesChange;
    engine::Event<int32_t, int32_t> OnUnlockedWorldChange;
    engine::Event<int32_t> OnXPClaimedTimesChange;
    engine::Event<float> OnPsychoGasTimeChange;
    engine::Event<float> OnDraculaGasTimeChange;
    engine::Event<float> OnViradozLaserTimeChange;
    engine::Event<int32_t> OnPulseShieldHitChange;
    engine::Event<double> OnPlayTimeChange;

    void IncreasePlayTime(float amount, DoneCallback callback = {}, ErrorCallback error = {});
    void IncreaseDraculaLightsTime(float amount, DoneCallback callback = {}, ErrorCallback error = {});
    void IncreasePsychoGasTime(float amount, DoneCallback callback = {}, ErrorCallback error = {});
    void IncreaseViradozLaserTime(float amount, DoneCallback callback = {}, ErrorCallback error = {});
    void IncreasePulseShieldHit(int32_t amount, DoneCallback callback = {}, ErrorCallback error = {});
    void IncreaseFailedBounties(int32_t amount, DoneCallback callback = {}, ErrorCallback error = {});
    void IncreaseXPClaimedTimes(DoneCallback callback = {}, ErrorCallback error = {});
    void IncreaseSpentMoney(const mpz_class& amount, DoneCallback callback = {}, ErrorCallback error = {});
    void IncreaseTotalMoney(const mpz_class& amount, DoneCallback callback = {}, ErrorCallback error = {});
    // Never lowers the stored index; saves in every case, raises only on a change.
    void SetUnlockedWorldIndex(int32_t index, DoneCallback callback = {}, ErrorCallback error = {});
    // Counts the bounty in total, by its world and by its difficulty.
    void CompleteBounty(const BountyAsset& bounty, DoneCallback callback = {}, ErrorCallback error = {});
    void IncreaseBulletsShots(uint64_t amount, DoneCallback callback = {}, ErrorCallback error = {});

private:
    // Loads, runs `change` on the record, saves; then `announce` (the events) and the callback. A failed
    // save puts the cached record back as it was stored.
    void Change(std::function<std::function<void()>(SaveData_v1&)> change, DoneCallback callback,
                ErrorCallback error);
};

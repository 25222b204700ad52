/*
 * Turns the saved revive counters into a list of offers and records each revive taken.
 * GetAvailablePurchases loads the record and passes it to Offers, which only reads it. Revive and
 * ResetAttemps also keep ReviveAttemps, a count in memory that changes before the save starts and
 * stays changed if the save fails.
 */
#include "match/revive/RevivesManager.h"

#include <memory>
#include <utility>

#include "persistence/savers/LazyInstance.h"

RevivesManager& RevivesManager::Instance() {
    return Utilities::Saves::LazyInstance<RevivesManager>::Instance();
}

void RevivesManager::Reset() {
    Utilities::Saves::LazyInstance<RevivesManager>::Reset();
}

std::vector<RevivesManager::RevivePurchase> RevivesManager::Offers(
    const RevivesSaver::SaveData_v1& record) const {
    std::vector<RevivePurchase> offers;
    // A free revive already used in this match rules out another. Otherwise either condition is
    // enough: 2 hours after the last free one, 10 paid revives bring the offer and 9 do not.
    if (record.attempsWithFree == 0 && (record.TimeSinceLastFreeRevive() >= secondsAfterFreeRevive ||
                                        record.revivesSinceFreeRevive >= revivesAfterFree))
        offers.push_back({PurchaseMethod::Free, 0});
    // Counts of 0 and 1 pass, which makes two ad revives; at 2 the offer is gone.
    if (record.attempsWithAds <= 1) offers.push_back({PurchaseMethod::WatchAd, 0});
    offers.push_back({PurchaseMethod::Gems, GetPrice(record.attempsWithGems)});
    return offers;
}

void RevivesManager::GetAvailablePurchases(std::function<void(std::vector<RevivePurchase>)> callback,
                                           Error error) {
    saver.Load(
        [this, callback](RevivesSaver::Record record) {
            if (callback) callback(Offers(*record));
        },
        std::move(error));
}

void RevivesManager::Revive(PurchaseMethod method, Done done, Error error) {
    ++ReviveAttemps;
    OnRevive.Invoke(ReviveAttemps);
    switch (method) {
        case PurchaseMethod::Free:
            saver.UseFree(std::move(done), std::move(error));
            break;
        case PurchaseMethod::WatchAd:
            saver.UseAd(std::move(done), std::move(error));
            break;
        case PurchaseMethod::Gems:
            saver.UseGems(std::move(done), std::move(error));
            break;
        // For these two neither done nor error is called.
        case PurchaseMethod::Coins:
        case PurchaseMethod::Item:
            break;
    }
}

void RevivesManager::ResetAttemps(Done done, Error error) {
    ReviveAttemps = 0;
    saver.BountyEnd(std::move(done), std::move(error));
}

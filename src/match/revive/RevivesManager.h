#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "match/revive/RevivesSaver.h"
#include "platform/core/Event.h"

// The revive offers and the player's revive counters: a free revive once a day or after ten paid ones
// (never twice in a match), at most two ad revives a match, and gems at a price that rises with each
// gems revive of the match. One instance, made on first use.
class RevivesManager {
public:
    enum class PurchaseMethod { Free = 0, WatchAd = 1, Gems = 2, Coins = 3, Item = 4 };
    struct RevivePurchase {
        PurchaseMethod method = PurchaseMethod::Free;
        int32_t price = 0;  // set for gems
    };
    using Done = std::function<void()>;
    using Error = std::function<void()>;

    static RevivesManager& Instance();
    static void Reset();

    double secondsAfterAdRevive = 0;  // carried, not used
    double secondsAfterFreeRevive = 86400;
    int32_t revivesAfterFree = 10;
    RevivesSaver saver;
    RevivesSaver& Saver() { return saver; }
    // A revive was taken; the number of revives in this match.
    engine::Event<int> OnRevive;
    int32_t ReviveAttemps = 0;

    // The offers on the loaded record, in the order they are shown: free, ad, gems (always).
    void GetAvailablePurchases(std::function<void(std::vector<RevivePurchase>)> callback, Error error);
    // The offers the record's counters allow (the rules on their own).
    std::vector<RevivePurchase> Offers(const RevivesSaver::SaveData_v1& record) const;
    // 35, 70, 105, ... for the gems revives already used in the match.
    static int32_t GetPrice(int32_t gemsRevivesUsed) { return 35 * gemsRevivesUsed + 35; }
    // Counts the revive, announces it, then records it under its method (Coins and Item record nothing).
    void Revive(PurchaseMethod method, Done done, Error error);
    void ResetAttemps(Done done, Error error);
};

/*
 * Pairs an asset listing the required bounties with the completer that measures them. The
 * completer keeps a reference to the asset and reads the list when the completed set arrives, so
 * the list may span several worlds.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "platform/core/DataAsset.h"
#include "platform/core/Event.h"
#include "progression/bounty/BountyAsset.h"

#include "meta/achievements/TuskvaleAchievementAssetBase.h"
#include "meta/achievements/kinds/KindSupport.h"

// Beat every one of a list of bounties (a boss's, named in the description as written).
class TAchSpecificBounties : public TuskvaleAchievementAssetBase {
public:
    // Every entry adds to the total, while an empty reference never counts as completed; each
    // entry should therefore point to a bounty.
    std::vector<engine::AssetRef<BountyAsset>> bounties;
    // Used for the description alone; it has no part in deciding which bounties count.
    std::string bountyName = "Zevide Zerizuviv";

    std::string ContentText() const override;
    std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase> CreateCompleter() override;

    template <class V>
    void Fields(V& v) {
        v("bounties", bounties);
        v("bountyName", bountyName);
        TuskvaleAchievementAssetBase::Fields(v);
    }
};

class TAchSpecificBountiesCompleter : public TuskvaleAchievementCompleter {
public:
    explicit TAchSpecificBountiesCompleter(TAchSpecificBounties& asset)
        : TuskvaleAchievementCompleter(asset), ach(asset) {}
    // A reference rather than a copy, so the asset must outlive the completer.
    TAchSpecificBounties& ach;
    void Setup() override;
    void OnDestroy() override;
    void CalculateProgress(ProgressCallback callback, Error error) override;
    void HandleBountyCompleted(int32_t world, int32_t index);

private:
    engine::Subscription subscription_;
};

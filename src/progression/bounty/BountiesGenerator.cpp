/*
 * Draws offers in two steps: Generate shuffles the usable bounties, and Take walks that order,
 * holding back the last place for an easy bounty when none came up earlier. The two result lists
 * grow together, so the same position in both speaks of the same bounty. Take has no randomness of
 * its own: a given order gives the same offers each time.
 */
#include "progression/bounty/BountiesGenerator.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Log.h"

BountiesGenerator::Offers BountiesGenerator::Generate(
    const std::vector<engine::AssetRef<BountyAsset>>& bounties, int32_t amount,
    engine::RandomSource& random) {
    // A random key per bounty, sorted: a uniform random order.
    std::vector<std::pair<uint64_t, std::shared_ptr<BountyAsset>>> keyed;
    keyed.reserve(bounties.size());
    for (const auto& bounty : bounties) {
        // Empty references are dropped here, because Take dereferences the entries of the order it
        // is given.
        if (bounty) keyed.emplace_back(random.NextU64(), bounty.asset);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<BountyAsset>> order;
    order.reserve(keyed.size());
    for (auto& entry : keyed)
        order.push_back(std::move(entry.second));
    return Take(order, amount);
}

BountiesGenerator::Offers BountiesGenerator::Take(const std::vector<std::shared_ptr<BountyAsset>>& order,
                                                  int32_t amount) {
    Offers offers;
    if (amount <= 0) return offers;
    const auto count = static_cast<size_t>(amount);
    if (order.size() < count) {
        engine::Log::Warning(fmt::format(
            "The world has {} bounties, fewer than the {} offers; all are offered", order.size(), count));
    }
    auto& assets = offers.first;
    auto& indices = offers.second;
    auto take = [&](const std::shared_ptr<BountyAsset>& bounty) {
        assets.push_back(bounty);
        // This is the catalogue place, not the place in the shuffled order, so the catalogue has
        // to be numbered before a draw.
        indices.push_back(bounty->Index);
    };

    bool easyTaken = false;
    size_t next = 0;
    while (assets.size() + 1 < count && next < order.size()) {
        easyTaken = easyTaken || order[next]->IsEasy();
        take(order[next++]);
    }
    // Reached when the order runs out early: with 2 bounties and an amount of 3 the loop has
    // already taken both.
    if (next >= order.size()) return offers;
    if (easyTaken) {
        take(order[next]);
        return offers;
    }
    // The bounties skipped on the way to an easy one are not offered.
    auto easy = std::find_if(order.begin() + static_cast<std::ptrdiff_t>(next), order.end(),
                             [](const auto& bounty) { return bounty->IsEasy(); });
    if (easy == order.end()) {
        engine::Log::Warning(
            "The world has no easy bounty left for the last offer; its next bounty is offered");
        easy = order.begin() + static_cast<std::ptrdiff_t>(next);
    }
    take(*easy);
    return offers;
}

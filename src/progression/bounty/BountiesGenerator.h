#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/DataAsset.h"
#include "platform/core/Random.h"
#include "progression/bounty/BountyAsset.h"

// Draws a world's offers: the bounties in a random order, the first `amount` - 1 as they come and a last
// one that is easy unless an easy one was drawn already, so at least one offer is always easy.
class BountiesGenerator {
public:
    using Offers = std::pair<std::vector<std::shared_ptr<BountyAsset>>, std::vector<int32_t>>;

    // The offered assets and their indices, in offer order; the catalogue's list is not changed.
    static Offers Generate(const std::vector<engine::AssetRef<BountyAsset>>& bounties, int32_t amount,
                           engine::RandomSource& random = engine::Random::Global());
    // The offers taken from bounties already in random order. Fewer bounties than `amount` give all of
    // them; without an easy bounty left for the last offer the next one is taken; both are logged.
    static Offers Take(const std::vector<std::shared_ptr<BountyAsset>>& order, int32_t amount);
};

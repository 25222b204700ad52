/*
 * Supplies purchasable levels and a manager built from prices in memory, so purchase tests need no
 * asset catalogue. The manager's constructor turns each line's prices into levels, links
 * neighbours, registers the line, and calls Setup() once all lines are in.
 */
#pragma once
#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "progression/purchasable/PurchasableLevelBase.h"
#include "progression/purchasable/PurchasableLevelsManagerBase.h"

namespace testprogression {

// A level with its prices given by the test.
class TestLevel : public Utilities::Shopping::PurchasableLevelBase {
public:
    TestLevel(std::string id, mpz_class cost, int32_t premium)
        : id_(std::move(id)), cost_(cost), premium_(premium) {}
    std::string Id() const override { return id_; }
    mpz_class Cost() const override { return cost_; }
    int32_t PremiumCost() const override { return premium_; }
    // Test levels carry no saver of their own, so a caller must be ready for null.
    Utilities::Shopping::PurchasableSaver* Saver() override { return nullptr; }

private:
    std::string id_;
    mpz_class cost_;
    int32_t premium_;
};

struct LevelPrice {
    mpz_class cost;
    int32_t premium;
};

// Lines of levels under the key "test_levels"; every player owns the first level of "line.a".
class TestLevelsManager : public Utilities::Shopping::PurchasableLevelsManagerBase {
public:
    // Each line's levels are named line + "." + index.
    explicit TestLevelsManager(const std::vector<std::pair<std::string, std::vector<LevelPrice>>>& lines) {
        for (const auto& [line, prices] : lines) {
            std::vector<Level> levels;
            for (size_t i = 0; i < prices.size(); ++i)
                levels.push_back(std::make_shared<TestLevel>(line + "." + std::to_string(i), prices[i].cost,
                                                             prices[i].premium));
            // Linking needs a second pass because a level's successor must already exist. With
            // three prices, level 1 gets levels 0 and 2, while the two ends get null on their
            // outer side.
            for (size_t i = 0; i < levels.size(); ++i)
                levels[i]->SetLevel(i > 0 ? levels[i - 1] : nullptr,
                                    i + 1 < levels.size() ? levels[i + 1] : nullptr);
            AddPurchasable(line, levels);
        }
        Setup();
    }
    bool UseNetwork() const override { return false; }
    std::string FileName() const override { return "test_levels"; }
    std::shared_ptr<Utilities::Shopping::PurchasableLevelsSaver::SaveData_v1> DefaultData() const override {
        auto record = std::make_shared<Utilities::Shopping::PurchasableLevelsSaver::SaveData_v1>();
        // This entry is written whether or not the constructor was given a "line.a".
        record->items.push_back({"line.a", 0});
        return record;
    }
};

}  // namespace testprogression

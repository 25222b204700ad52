#pragma once
#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "combat/PlayerInfo.h"
#include "progression/purchasable/PurchasableWithUserInfo.h"
#include "progression/skills/ImprovementInfo.h"

namespace Utilities::Shopping {
class PurchasableSaver;
}

// One level of a stat chain bought with money: a level of a skill, or of an older stat. Owning a level
// means owning every level before it, so a level's effect is the total of its chain.
class StatLevelBase : public Utilities::Shopping::PurchasableWithUserInfo {
public:
    int32_t Index = -1;
    int32_t SkillContainerId = 0;
    std::string costStr;

    std::shared_ptr<StatLevelBase> PreviousLevel() const { return previous_.lock(); }
    std::shared_ptr<StatLevelBase> NextLevel() const { return next_.lock(); }

    // "{prefix}.{index}".
    std::string Id() const override;
    // costStr parsed once.
    mpz_class Cost() const override;
    int32_t PremiumCost() const override { return -1; }
    // Also needs the previous level (if any) bought.
    bool CanBePurchased() const override;
    Utilities::Shopping::PurchasableSaver* Saver() override { return _saver; }

    virtual std::string IdPrefix() const = 0;
    virtual ImprovementInfo GetImprovementInfo() const = 0;
    // Changes the given values in place by the chain's total and returns them.
    virtual PlayerInfo& ModifyCharacter(PlayerInfo& info) const = 0;

    // A skill's level.
    void Init(int32_t index, int32_t skillContainerId, const std::shared_ptr<StatLevelBase>& previous,
              const std::shared_ptr<StatLevelBase>& next);
    // An older stat's level, owned through its own saver; forgets the parsed cost.
    void Init(int32_t index, const std::shared_ptr<StatLevelBase>& previous,
              const std::shared_ptr<StatLevelBase>& next, Utilities::Shopping::PurchasableSaver* saver);

    template <class V>
    void Fields(V& v) {
        v("costStr", costStr);
    }

private:
    std::weak_ptr<StatLevelBase> previous_;
    std::weak_ptr<StatLevelBase> next_;
    Utilities::Shopping::PurchasableSaver* _saver = nullptr;
    mutable std::optional<mpz_class> cost_;
};

// A level with an increment of type T; TotalValue adds the increments of the whole chain up to it.
template <class T>
class StatLevelBaseGenerics : public StatLevelBase {
public:
    T m_value{};
    T Value() const { return m_value; }
    T TotalValue() const {
        T total = m_value;
        for (auto level = PreviousLevel(); level; level = level->PreviousLevel())
            total += static_cast<const StatLevelBaseGenerics&>(*level).m_value;
        return total;
    }

    template <class V>
    void Fields(V& v) {
        v("m_value", m_value);
        StatLevelBase::Fields(v);
    }
};

using StatLevelBaseDouble = StatLevelBaseGenerics<double>;
using StatLevelBaseFloat = StatLevelBaseGenerics<float>;
using StatLevelBaseLong = StatLevelBaseGenerics<uint64_t>;

/*
 * Gives a level its id, price and purchase check, and ties it into its chain. The links are weak
 * pointers, so whoever builds the chain must keep its levels alive: a neighbour that is gone reads
 * as no neighbour, and CanBePurchased then asks for no previous level.
 */
#include "progression/skills/StatLevelBase.h"

#include <fmt/format.h>

#include "app/CustomMath.h"
#include "persistence/user/UserInfo.h"

std::string StatLevelBase::Id() const {
    return fmt::format("{0}.{1}", IdPrefix(), Index);
}

mpz_class StatLevelBase::Cost() const {
    if (!cost_) cost_ = Utilities::Math::CustomMath::StringToBig(costStr);
    return *cost_;
}

bool StatLevelBase::CanBePurchased() const {
    if (!PurchasableWithUserInfo::CanBePurchased()) return false;
    auto previous = PreviousLevel();
    return !previous || previous->IsPurchased;
}

void StatLevelBase::Init(int32_t index, int32_t skillContainerId,
                         const std::shared_ptr<StatLevelBase>& previous,
                         const std::shared_ptr<StatLevelBase>& next) {
    Index = index;
    SkillContainerId = skillContainerId;
    previous_ = previous;
    next_ = next;
}

void StatLevelBase::Init(int32_t index, const std::shared_ptr<StatLevelBase>& previous,
                         const std::shared_ptr<StatLevelBase>& next,
                         Utilities::Shopping::PurchasableSaver* saver) {
    Index = index;
    previous_ = previous;
    next_ = next;
    _saver = saver;
    // Without this, a level whose costStr changed after an earlier Cost() call would keep its old
    // price.
    cost_.reset();
}

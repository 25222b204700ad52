#pragma once
#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "progression/stats/StatBase.h"

namespace UI {

// A screen of one older stat: it shows the next level and buys it, and follows the stat and the money
// balance. It does not compare the balance with the price itself: a level the balance cannot pay is not
// purchasable, and a press on it only shakes.
template <class T>
class StatUIBase : public engine::Component {
public:
    using Done = std::function<void()>;
    using Error = std::function<void()>;

    std::shared_ptr<Stats::StatBase<T>> m_Stat;
    Stats::StatBase<T>* Stat() const { return m_Stat.get(); }

    void OnFirstTick() override;

    virtual void Setup() { UpdateUI(); }
    virtual void UpdateUI();
    virtual void HandlePurchaseClick(Done onDone, Error onError);
    virtual void HandleLockedPurchase(Done onDone, Error onError);
    virtual void HandlePurchase(Done onDone, Error onError);
    virtual void UI_PurchaseAnimation(std::function<void()> callback) = 0;
    virtual void UI_CantPurchaseAnimation(std::function<void()> callback) = 0;
    virtual void UI_SetLevelAsNotPurchasable(const T& next) = 0;
    virtual void UI_SetLevelToPurchase(const T& next) = 0;
    // `current` is the last level (none for a stat without levels).
    virtual void UI_SetAllLevelsAsPurchased(const T* current) = 0;
};

}  // namespace UI

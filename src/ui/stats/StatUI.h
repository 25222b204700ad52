#pragma once
#include <functional>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/stats/StatUIBase.h"
#include "ui/stats/StatUIVariables.h"

namespace UI {

// The older stat's screen on its parts: the next level's number and price, the look of its state, a
// hold to buy it, the purchase flash, and a shake when the level cannot be bought. A purchase that fails
// tells the player so on the shops' notice; nothing is charged then.
template <class T>
class StatUI : public StatUIBase<T> {
public:
    engine::Ref<StatUIVariables> m_variables;
    // The time of purchaseAnim's longest animation, set up with the screen.
    engine::Wait purchaseAnimationDelay = engine::WaitForSeconds(0);

    void Setup() override;
    void UI_PurchaseAnimation(std::function<void()> callback) override;
    void UI_CantPurchaseAnimation(std::function<void()> callback) override;
    void UI_SetLevelAsNotPurchasable(const T& next) override;
    void UI_SetLevelToPurchase(const T& next) override;
    void UI_SetAllLevelsAsPurchased(const T* current) override;
    void UI_SetLevelInfo(const T& level);

private:
    engine::Routine PurchaseAnimation(std::function<void()> callback);
    engine::Routine CantPurchaseAnimation(std::function<void()> callback);
    void SetLooks(bool unlocked, bool locked, bool max);
};

}  // namespace UI

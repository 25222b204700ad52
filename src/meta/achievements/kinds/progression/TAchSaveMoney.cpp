/*
 * Measures the player's current money against a big-number target. A money change makes the
 * completer ask for the current amount again, turn it into a fraction of the target and complete
 * at 1 or more.
 */
#include "meta/achievements/kinds/progression/TAchSaveMoney.h"

#include "app/CustomMath.h"
#include "persistence/user/UserInfo.h"
#include "progression/money/MoneyHelper.h"
#include "progression/money/UserMoneyManagement.h"

std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase> TAchSaveMoney::CreateCompleter() {
    return Quillmoss::Backend::Achievements::AchievementCompleterBase::Make<TAchSaveMoneyCompleter>(*this);
}

const mpz_class& TAchSaveMoney::Amount() const {
    // The empty optional marks a target not parsed yet, which a plain 0 could not. Once parsed, a
    // later change to amountStr has no effect on the result.
    if (!amount_) amount_ = Utilities::Math::CustomMath::StringToBig(amountStr);
    return *amount_;
}

std::string TAchSaveMoney::ContentText() const {
    return achievementkinds::Describe("achievements.save_money.description", "ACHIEVEMENT_AMOUNT",
                                      Utilities::Shopping::MoneyHelper::CurrencyFormat(Amount()));
}

void TAchSaveMoneyCompleter::Setup() {
    // The handler uses this, so it goes through the guard in case the event outlives the
    // completer.
    if (auto* money = UserInfo::MoneyManagement())
        money->OnMoneyChange.Subscribe(
            Life().Guard([this](const mpz_class&, const mpz_class&) { TryToComplete(); }));
}

void TAchSaveMoneyCompleter::CalculateProgress(ProgressCallback callback, Error error) {
    auto* money = UserInfo::MoneyManagement();
    if (!money) {
        // With no money manager there is nothing to measure: the error callback runs if given, and
        // the progress callback does not.
        if (error) error();
        return;
    }
    money->GetCurrentAmount(Life().Guard([this, callback](const mpz_class& amount) {
        // Both amounts become doubles first, since dividing whole numbers would drop the fraction:
        // 250 of 1000 gives 0.25.
        const float progress = UpdateProgress(amount.get_d(), ach.Amount().get_d());
        if (callback) callback(progress);
    }),
                            std::move(error));
}

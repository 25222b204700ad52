#pragma once
#include <gmpxx.h>

#include <functional>
#include <optional>
#include <string>

#include "persistence/savers/SaverFactoryWithUserInfo.h"
#include "platform/core/Event.h"
#include "progression/money/MoneyData.h"

namespace Utilities::Shopping {

// The saver of one balance ("money", "gems") of the current user. A change saves the record first and
// only then answers onDone (new amount) and raises OnMoneyChange (old, new); a failed save puts the
// record back as it was and raises nothing. After a change of user the reloaded amount is reported as
// OnMoneyChange (0, amount).
class UserMoneySaver : public Utilities::Saves::SaverFactoryWithUserInfo<MoneyData_v1> {
public:
    using AmountCallback = std::function<void(const mpz_class&)>;
    using Error = std::function<void()>;

    // `fileToRecover`: the older one-file balance converted the first time the key holds nothing.
    // `useNetwork` has no effect.
    UserMoneySaver(const std::string& keyName, bool useNetwork, std::optional<std::string> fileToRecover);

    engine::Event<mpz_class, mpz_class> OnMoneyChange;

    std::shared_ptr<Utilities::Saves::ISave<MoneyData_v1>> LocalSaver() override { return local_; }
    std::shared_ptr<Utilities::Saves::ISave<MoneyData_v1>> CloudSaver() override { return cloud_; }

    // A record whose amount is no whole number fails the load (logged) and is not kept.
    void Load(LoadCallback onDone, ErrorCallback onError) override;

    void AddMoney(const mpz_class& amount, AmountCallback onDone, Error onError);
    void RemoveMoney(const mpz_class& amount, AmountCallback onDone, Error onError);
    void SetMoney(const mpz_class& amount, AmountCallback onDone, Error onError);

private:
    void Change(std::function<mpz_class(const mpz_class&)> next, AmountCallback onDone, Error onError);

    std::string key_;
    std::shared_ptr<Utilities::Saves::ISave<MoneyData_v1>> local_;
    std::shared_ptr<Utilities::Saves::ISave<MoneyData_v1>> cloud_;
};

}  // namespace Utilities::Shopping

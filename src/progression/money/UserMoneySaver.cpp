/*
 * Stores one balance under its key, with a local and a cloud store behind it. Adding, removing and
 * setting share one path, Change, and differ only in the function that turns the old amount into
 * the new one. Change goes through Load, which rejects an unreadable amount, then updates the
 * record, saves it, and answers.
 */
#include "progression/money/UserMoneySaver.h"

#include <utility>

#include "persistence/Lifetime.h"
#include "platform/core/Log.h"
#include "progression/OlderRecordStores.h"

namespace Utilities::Shopping {

using Utilities::Saves::CallIfSet;

namespace {

std::shared_ptr<MoneyData_v1> Zero() {
    auto record = std::make_shared<MoneyData_v1>();
    record->_amount.SetAmount(0);
    return record;
}

// No file name means no conversion. Otherwise only the amount is carried over from the older
// record, and the flag handed to the converter is ignored.
std::optional<progression::OlderRecord<MoneyData_v1, MoneyData>> Older(
    const std::optional<std::string>& file) {
    if (!file) return std::nullopt;
    return progression::OlderRecord<MoneyData_v1, MoneyData>{
        *file, [] { return std::make_shared<MoneyData>(); },
        [](const MoneyData& older, bool) {
            auto converted = std::make_shared<MoneyData_v1>();
            converted->_amount.SetAmount(older.amount);
            return converted;
        }};
}

}  // namespace

UserMoneySaver::UserMoneySaver(const std::string& keyName, bool, std::optional<std::string> fileToRecover)
    : key_(keyName) {
    auto stores = progression::MakeKeyedStores<MoneyData_v1, MoneyData>(keyName, Zero, Older(fileToRecover));
    local_ = std::move(stores.local);
    cloud_ = std::move(stores.cloud);
    OnRefreshEndWithData.Subscribe(
        [this](const Record& record) { OnMoneyChange.Invoke(0, record->_amount.Amount()); });
}

void UserMoneySaver::Load(LoadCallback onDone, ErrorCallback onError) {
    SaverFactoryWithUserInfo::Load(Life().Guard([this, onDone, onError](Record record) {
        if (std::optional<std::string> problem = record->CheckAmount()) {
            engine::Log::Error("The balance '" + key_ + "' could not be read: " + *problem);
            // Dropped only if this very record is the cached one, so a different record cached in
            // the meantime stays.
            if (Cache() == record) ClearCache();
            return CallIfSet(onError);
        }
        CallIfSet(onDone, std::move(record));
    }),
                                   onError);
}

void UserMoneySaver::AddMoney(const mpz_class& amount, AmountCallback onDone, Error onError) {
    Change([amount](const mpz_class& old) { return mpz_class(old + amount); }, std::move(onDone),
           std::move(onError));
}

void UserMoneySaver::RemoveMoney(const mpz_class& amount, AmountCallback onDone, Error onError) {
    Change([amount](const mpz_class& old) { return mpz_class(old - amount); }, std::move(onDone),
           std::move(onError));
}

void UserMoneySaver::SetMoney(const mpz_class& amount, AmountCallback onDone, Error onError) {
    // The old amount does not affect the result here, but Change still needs it for the event and
    // the undo.
    Change([amount](const mpz_class&) { return amount; }, std::move(onDone), std::move(onError));
}

void UserMoneySaver::Change(std::function<mpz_class(const mpz_class&)> next, AmountCallback onDone,
                            Error onError) {
    Load(Life().Guard([this, next, onDone, onError](Record record) {
        // Load has already put the record through CheckAmount, so the amount can be read here
        // without another check.
        const mpz_class old = record->_amount.Amount();
        const mpz_class now = next(old);
        // The shared record is changed before the save, which is why the error callback has to
        // reverse it.
        record->_amount.SetAmount(now);
        Save(record, Life().Guard([this, old, now, onDone] {
            // The caller is answered before the listeners of the event hear of the change.
            CallIfSet(onDone, now);
            OnMoneyChange.Invoke(old, now);
        }),
             // Undone as a difference, so that a change that completed meanwhile is kept.
             [record, delta = mpz_class(now - old), onError] {
                 // Removing 30 from 100 gives a delta of -30. If an addition of 50 has since made
                 // the record 120, subtracting -30 gives 150, which is the 100 plus the addition;
                 // writing back the old 100 would lose it.
                 record->_amount.SetAmount(record->_amount.Amount() - delta);
                 CallIfSet(onError);
             });
    }),
         onError);
}

}  // namespace Utilities::Shopping

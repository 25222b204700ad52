/*
 * Keeps a list of bought ids in a stored record and edits it by load, change, save. Purchase and
 * Withdraw change the loaded record in place before saving it, so each hands Save an error
 * callback that puts the list back before the caller's onError runs. GetPurchaseStatus only reads.
 */
#include "progression/purchasable/PurchasableSaver.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Utilities::Shopping {

PurchasableSaver::PurchasableSaver(const std::string& fileName, bool) : DocumentSaver(fileName) {}

void PurchasableSaver::Purchase(const std::string& id, std::function<void()> onDone,
                                std::function<void()> onError) {
    Load(Life().Guard([this, id, onDone, onError](Record record) {
        record->purchases.push_back(id);
        Save(record, onDone, [record, onError] {
            record->purchases.pop_back();
            Utilities::Saves::CallIfSet(onError);
        });
    }),
         onError);
}

void PurchasableSaver::Withdraw(const std::string& id, std::function<void()> onDone,
                                std::function<void()> onError) {
    Load(Life().Guard([this, id, onDone, onError](Record record) {
        // Searched from the back so that the latest entry goes: with {a, b, a}, withdrawing a
        // leaves {a, b}.
        auto it = std::find(record->purchases.rbegin(), record->purchases.rend(), id);
        if (it == record->purchases.rend()) return Utilities::Saves::CallIfSet(onDone);
        // An erase from the middle can't be undone by appending, so the whole list is kept for a
        // failed save.
        std::vector<std::string> previous = record->purchases;
        // A reverse iterator's base() is one element past it, hence the step on before converting.
        record->purchases.erase(std::next(it).base());
        Save(record, onDone, [record, previous = std::move(previous), onError]() mutable {
            record->purchases = std::move(previous);
            Utilities::Saves::CallIfSet(onError);
        });
    }),
         onError);
}

void PurchasableSaver::GetPurchaseStatus(const std::string& id, std::function<void(bool)> onDone,
                                         std::function<void()> onError) {
    Load(
        [id, onDone](Record record) {
            const auto& p = record->purchases;
            Utilities::Saves::CallIfSet(onDone, std::find(p.begin(), p.end(), id) != p.end());
        },
        std::move(onError));
}

}  // namespace Utilities::Shopping

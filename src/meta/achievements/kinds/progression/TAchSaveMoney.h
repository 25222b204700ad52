/*
 * Describes an achievement for holding an amount of money, and the completer that measures it. The
 * target is stored as text and becomes a big number on demand, which the completer reads through
 * Amount.
 */
#pragma once
#include <gmpxx.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <optional>

#include "meta/achievements/TuskvaleAchievementAssetBase.h"
#include "meta/achievements/kinds/KindSupport.h"

// Hold an amount of money at once.
class TAchSaveMoney : public TuskvaleAchievementAssetBase {
public:
    // As text, the target is not bound to the range of a built-in integer.
    std::string amountStr;
    // The target, parsed from amountStr on first use and kept.
    const mpz_class& Amount() const;

private:
    // Empty until Amount first runs. It is mutable because Amount is const and is also called from
    // the const ContentText.
    mutable std::optional<mpz_class> amount_;

public:
    std::string ContentText() const override;
    std::shared_ptr<Quillmoss::Backend::Achievements::AchievementCompleterBase> CreateCompleter() override;

    template <class V>
    void Fields(V& v) {
        v("amountStr", amountStr);
        TuskvaleAchievementAssetBase::Fields(v);
    }
};

class TAchSaveMoneyCompleter : public TuskvaleAchievementCompleter {
public:
    explicit TAchSaveMoneyCompleter(TAchSaveMoney& asset) : TuskvaleAchievementCompleter(asset), ach(asset) {}
    TAchSaveMoney& ach;
    void Setup() override;
    void CalculateProgress(ProgressCallback callback, Error error) override;
};

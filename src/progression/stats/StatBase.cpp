/*
 * Loads, buys and resets a chain of stat levels, with every result delivered by callback. The
 * calls build on one another: PurchaseNextLevel asks GetLevelToPurchase, which asks
 * GetCurrentLevel, which runs InitializeLevels, which makes the saver when there is none. They
 * share m_CurrentLevel and levelsInitialized, which a reset has to clear together. Callbacks that
 * use the stat itself are wrapped in life_.Guard, so an answer that arrives after the stat is gone
 * does not touch it.
 */
#include "progression/stats/StatBase.h"

#include <utility>
#include <vector>

#include "persistence/user/UserInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/skills/StatLevels.h"

namespace Stats {

using Utilities::Saves::CallIfSet;

namespace {

// What every stat with a saver does at the engine's reset: its record and cache belong to the run that
// ends. Guarded, so a stat that is gone is skipped. Kept for the whole process.
std::vector<std::function<void()>>& ResetSteps() {
    static auto& steps = *[] {
        auto* list = new std::vector<std::function<void()>>();
        engine::Engine::AddResetStep([list] {
            std::vector<std::function<void()>> forget;
            // The list is emptied before the steps run, so a step that registers again adds to the
            // fresh list and not to the one being walked. Each step serves one reset;
            // InitializeSaver adds it anew with the next saver.
            forget.swap(*list);
            for (const auto& step : forget)
                step();
        });
        return list;
    }();
    return steps;
}

}  // namespace

// Only the base and the levels are taken over; listeners of OnLevelChange stay with the original.
template <class T>
StatBase<T>::StatBase(const StatBase& other) : engine::DataAsset(other) {
    for (const auto& level : other.Levels)
        Levels.push_back(std::make_shared<T>(*level));
}

template <class T>
void StatBase<T>::InitializeSaver() {
    // Makes repeated calls harmless: a second pass would register the reset step twice and replace
    // the saver that the levels point to.
    if (saver_) return;
    engine::Log::Info(">>>>>>Stat saver initialized");
    saver_ = std::make_unique<Utilities::Shopping::PurchasableSaver>(FileName(), false);
    ResetSteps().push_back(life_.Guard([this] { Forget(); }));
    // Every fresh read of the record (a change of user) drops what the stat has cached.
    refresh_ = saver_->OnRefreshEndWithData.Subscribe(life_.Guard(
        [this](const std::shared_ptr<Utilities::Shopping::PurchaseSaveData_v1>&) { HandleReset({}, {}); }));
}

// Unlike HandleReset, this raises no event and reads nothing again; the next InitializeLevels
// makes a new saver and links the levels to it.
template <class T>
void StatBase<T>::Forget() {
    saver_.reset();
    refresh_ = {};
    m_CurrentLevel.reset();
    levelsInitialized = false;
    for (const auto& level : Levels) {
        level->Reset();
        level->IsPurchased = false;
    }
}

template <class T>
void StatBase<T>::InitializeLevels(Done onDone, Error onError) {
    InitializeSaver();
    if (levelsInitialized) return CallIfSet(onDone);
    m_CurrentLevel.reset();
    const size_t count = Levels.size();
    for (size_t i = 0; i < count; ++i) {
        // Each level receives a raw pointer to the saver, so the levels must go through here again
        // after Forget has destroyed it. Clearing levelsInitialized there makes sure of that.
        Levels[i]->Init(static_cast<int32_t>(i), i > 0 ? Levels[i - 1] : nullptr,
                        i + 1 < count ? Levels[i + 1] : nullptr, saver_.get());
    }
    // With no levels there is no answer to wait for, so the end is reported here.
    if (count == 0) {
        levelsInitialized = true;
        return CallIfSet(onDone);
    }
    // The answers may come later (the signed-in store): the last one finishes; the first failure is
    // reported once and leaves the levels to be read again next time.
    struct Progress {
        size_t answered = 0;
        bool failed = false;
    };
    auto progress = std::make_shared<Progress>();
    for (const auto& level : Levels) {
        level->GetPurchasedStatus(life_.Guard([this, progress, count, onDone](bool) {
            // With three levels, the first two answers raise the counter to 1 and 2 and return,
            // and the third makes it 3 and finishes. After a failure the counter is no longer
            // touched, so success cannot follow an error.
            if (progress->failed || ++progress->answered != count) return;
            levelsInitialized = true;
            CallIfSet(onDone);
        }),
                                  [progress, onError] {
                                      if (progress->failed) return;
                                      progress->failed = true;
                                      CallIfSet(onError);
                                  });
    }
}

template <class T>
void StatBase<T>::GetCurrentLevel(LevelCallback onDone, Error onError) {
    if (!levelsInitialized) m_CurrentLevel.reset();
    // A level whose Index is still -1 does not count as cached and is worked out again. The same
    // goes for a null level, though once the levels are loaded this costs just a walk through
    // them.
    if (m_CurrentLevel && m_CurrentLevel->Index != -1) return CallIfSet(onDone, m_CurrentLevel);
    InitializeLevels(life_.Guard([this, onDone] {
        m_CurrentLevel.reset();
        for (const auto& level : Levels) {
            // Stops at the first gap: if levels 0, 1 and 3 are marked as purchased but 2 is not,
            // the current level is 1.
            if (!level->IsPurchased) break;
            m_CurrentLevel = level;
        }
        CallIfSet(onDone, m_CurrentLevel);
    }),
                     std::move(onError));
}

template <class T>
void StatBase<T>::GetLevelToPurchase(LevelCallback onDone, Error onError) {
    GetCurrentLevel(life_.Guard([this, onDone](std::shared_ptr<T> current) {
        // On the last level NextLevel() gives null, which the purchase methods take as nothing
        // left to buy.
        if (current) return CallIfSet(onDone, std::static_pointer_cast<T>(current->NextLevel()));
        CallIfSet(onDone, Levels.empty() ? nullptr : Levels.front());
    }),
                    std::move(onError));
}

template <class T>
void StatBase<T>::PurchaseNextLevel(Done onDone, Error onError) {
    GetLevelToPurchase(life_.Guard([this, onDone, onError](std::shared_ptr<T> level) {
        if (!level) return CallIfSet(onDone);
        auto* money = UserInfo::MoneyManagement();
        if (!money) return CallIfSet(onError);
        money->Purchase(*level, life_.Guard([this, level, onDone] {
            // The current level is set before the event, so a listener that asks for it already
            // sees the new one.
            m_CurrentLevel = level;
            OnLevelChange.Invoke(level->Index);
            CallIfSet(onDone);
            engine::services::Analytics::Instance().NewResourceEvent(
                engine::services::ResourceFlowType::Source, "coins",
                static_cast<float>(level->Cost().get_d()), "stat", level->Id());
        }),
                        onError);
    }),
                       onError);
}

template <class T>
void StatBase<T>::Modify(std::shared_ptr<PlayerInfo> info, InfoCallback onDone, Error onError) {
    GetCurrentLevel(
        [info, onDone](std::shared_ptr<T> level) {
            // When no level is owned the values go back unchanged, and that still counts as
            // success.
            if (level && info) level->ModifyCharacter(*info);
            CallIfSet(onDone, info);
        },
        std::move(onError));
}

template <class T>
void StatBase<T>::ResetLevels(Done onDone, Error onError) {
    // InitializeLevels goes first because it makes the saver that the deletion needs. The cache is
    // dropped only after the deletion has succeeded; a failed one leaves the loaded levels as they
    // were.
    InitializeLevels(life_.Guard([this, onDone, onError] {
        saver_->CurrentSaver()->DeleteSave(
            life_.Guard([this, onDone, onError] { HandleReset(onDone, onError); }), onError);
    }),
                     onError);
}

template <class T>
void StatBase<T>::HandleReset(Done onDone, Error onError) {
    InitializeSaver();
    // The saver's cache has to go before InitializeLevels below, or the levels could be given
    // their old status again.
    saver_->ClearCache();
    m_CurrentLevel.reset();
    levelsInitialized = false;
    for (const auto& level : Levels)
        level->Reset();
    // Listeners hear of the reset before whatever follows it (free levels raise their own changes).
    OnLevelChange.Invoke(-1);
    InitializeLevels(std::move(onDone), std::move(onError));
}

template <class T>
void StatBase<T>::SetLevelWithoutPurchasing(int32_t count, Done onDone, Error onError) {
    // Starting from an emptied record makes count run from the first level: a count of 2 ends with
    // levels 0 and 1 owned.
    ResetLevels(life_.Guard([this, count, onDone, onError] { OwnFreeLevels(count, onDone, onError); }),
                onError);
}

// Owns one level per call and calls itself once that purchase has succeeded. With left = 3 the
// calls own levels 0, 1 and 2, and the fourth, with left = 0, reports the end. A count beyond the
// chain stops at the last level and is no error.
template <class T>
void StatBase<T>::OwnFreeLevels(int32_t left, Done onDone, Error onError) {
    if (left <= 0) return CallIfSet(onDone);
    GetLevelToPurchase(life_.Guard([this, left, onDone, onError](std::shared_ptr<T> level) {
        auto* money = UserInfo::MoneyManagement();
        if (!level) return CallIfSet(onDone);
        if (!money) return CallIfSet(onError);
        const mpz_class cost = level->Cost();
        // The purchase takes back exactly what was given; one that fails gives it back too, so the
        // balance stays as it was either way.
        money->AddMoney(
            cost, life_.Guard([this, money, level, cost, left, onDone, onError](const mpz_class&) {
                money->Purchase(*level, life_.Guard([this, level, left, onDone, onError] {
                    // Must be set before the next round: GetLevelToPurchase starts from this
                    // cached level and would otherwise offer the same level again.
                    m_CurrentLevel = level;
                    OnLevelChange.Invoke(level->Index);
                    OwnFreeLevels(left - 1, onDone, onError);
                }),
                                [money, cost, onError] {
                                    // Both outcomes of taking the money back lead to onError,
                                    // since the level was not obtained either way.
                                    money->RemoveMoney(
                                        cost, [onError](const mpz_class&) { CallIfSet(onError); }, onError);
                                });
            }),
            onError);
    }),
                       onError);
}

// The member definitions live in this source file, so each level type needs its instantiation
// here; a stat of another type would fail to link without one.
template class StatBase<HealthStatLevel>;
template class StatBase<DamageStatLevel>;

}  // namespace Stats

/*
 * Builds the recovery list by adapting three differently shaped loaders to the same plain Done and
 * Error callbacks.
 */
#include "app/startup/RecoveryLoads.h"

#include "persistence/user/UserInfo.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/skins/SkinsUserManager.h"
#include "tutorials/FeaturesManager.h"

std::vector<RecoveryLoads::Load> RecoveryLoads::Standard() {
    // Each record's saver converts its older file ("purchased_skins.save", "features.save",
    // "gems.save") the first time it finds nothing under its key.
    auto done = [](const Done& d) {
        // Accepts and discards whatever the loader passes, so one adapter fits loaders with
        // different results; an empty callback is skipped.
        return [d](auto&&...) {
            if (d) d();
        };
    };
    auto failed = [](const Error& e) {
        return [e] {
            if (e) e();
        };
    };
    return {
        [=](Done d, Error e) {
            SkinsUserManager::Instance().PurchaseManager.Saver()->Load(done(d), failed(e));
        },
        [=](Done d, Error e) {
            Utilities::Tutorial::FeaturesManager::Instance().Saver().Load(done(d), failed(e));
        },
        [=](Done d, Error e) {
            auto* gems = UserInfo::GemsManagement();
            // Without a gems manager no load can start, so the error is reported at once and the
            // caller still gets its one answer.
            if (!gems) return failed(e)();
            gems->GetCurrentAmount(done(d), failed(e));
        },
    };
}

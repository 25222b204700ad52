/*
 * Plays the part of a games service for one local account. Authenticate settles the status at once
 * but applies it in a step posted answerFrames_ frames ahead, which sets signedIn_, signs the
 * local saved games in or out and then calls back. Progress reports wait the same way and are kept
 * in memory by account name. The posted steps hold a weak pointer, so the client has to be owned
 * by a shared_ptr for sign-in answers to arrive.
 */
#include "platform/services/LocalPlayGamesClient.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/LocalSavedGames.h"
#include "platform/services/SavedGames.h"
#include "platform/services/ServiceScript.h"

namespace engine::services {

namespace {
// The saved games follow the sign-in of this device.
void SignSavedGames(bool signedIn, const std::string& name) {
    // Only the local saved games take a sign-in by name; another implementation is left as it is.
    auto* local = dynamic_cast<LocalSavedGames*>(&SavedGames::Instance());
    if (!local) return;
    signedIn ? local->SignIn(name) : local->SignOut();
}
}  // namespace

LocalPlayGamesClient::LocalPlayGamesClient(std::string accountName, bool guest)
    : accountName_(std::move(accountName)), guest_(guest) {}

std::string LocalPlayGamesClient::DefaultAccountName() {
    // The password database is asked before the environment, and an empty name counts as none in
    // both.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_name && *pw->pw_name) return pw->pw_name;
    if (const char* user = std::getenv("USER"); user && *user) return user;
    return "Player";
}

// Members take effect as they are read, so a throw part-way leaves the earlier ones in force.
void LocalPlayGamesClient::Configure(const nlohmann::json& script) {
    SetAnswerFrames(ServiceScript::Int(script, "answerFrames", answerFrames_));
    accountName_ = ServiceScript::Text(script, "player", accountName_);
    if (auto it = script.find("guest"); it != script.end()) {
        if (!it->is_boolean()) throw std::invalid_argument("\"guest\" is not true or false");
        guest_ = it->get<bool>();
    }
    if (auto it = script.find("outcomes"); it != script.end()) {
        if (!it->is_array()) throw std::invalid_argument("\"outcomes\" is not a list");
        for (const auto& o : *it) {
            if (!o.is_object()) throw std::invalid_argument("a sign-in outcome is not an object");
            const std::string name = ServiceScript::Text(o, "status", "Success");
            auto status = SignInStatusFromName(name);
            if (!status) throw std::invalid_argument("\"status\" \"" + name + "\" is not a sign-in status");
            outcomes_.Add({*status, ServiceScript::Int(o, "times", 1)});
        }
    }
}

void LocalPlayGamesClient::Authenticate(SignInInteractivity interactivity, AuthenticateCallback callback) {
    SignInStatus status = SignInStatus::Success;
    // A scripted outcome is taken before the guest and sign-out rules, so it decides even a
    // sign-in the player asked for.
    if (auto scripted = outcomes_.Take([](const Outcome&) { return true; })) {
        status = scripted->status;
    } else if ((guest_ || justSignedOut_) && interactivity != SignInInteractivity::CanPromptAlways) {
        status = SignInStatus::Canceled;
    }
    // Cleared whatever the status, so a sign-out affects just the first attempt after it.
    justSignedOut_ = false;
    std::weak_ptr<LocalPlayGamesClient> weak = weak_from_this();
    Engine::Post(
        [weak, status, callback = std::move(callback)] {
            auto self = weak.lock();
            // With the client gone the callback is not run, whereas ReportProgress still answers
            // false.
            if (!self) return;
            // A status other than Success also ends an earlier sign-in, and the flag is set before
            // the callback so that IsAuthenticated already agrees with the status.
            self->signedIn_ = status == SignInStatus::Success;
            SignSavedGames(self->signedIn_, self->accountName_);
            Log::Info("Games service sign-in: " + ToString(status) +
                      (self->signedIn_ ? " as " + self->accountName_ : std::string()));
            if (callback) callback(status);
        },
        answerFrames_);
}

void LocalPlayGamesClient::ReportProgress(const std::string& achievementId, double percent,
                                          std::function<void(bool)> callback) {
    std::weak_ptr<LocalPlayGamesClient> weak = weak_from_this();
    Engine::Post(
        [weak, achievementId, percent, callback = std::move(callback)] {
            auto self = weak.lock();
            // Judged when the answer is due, not when the report was made, so a sign-out in
            // between refuses it.
            const bool taken = self && self->signedIn_;
            if (taken) {
                double& kept = self->achievements_[self->accountName_][achievementId];
                // A new entry starts at 0 and can only rise: after 60, a report of 40 leaves 60
                // and one of 150 gives 100.
                kept = std::max(kept, std::clamp(percent, 0.0, 100.0));
            }
            if (callback) callback(taken);
        },
        answerFrames_);
}

double LocalPlayGamesClient::AchievementProgress(const std::string& achievementId) const {
    auto account = achievements_.find(accountName_);
    if (account == achievements_.end()) return 0.0;
    auto it = account->second.find(achievementId);
    return it == account->second.end() ? 0.0 : it->second;
}

void LocalPlayGamesClient::SignOut() {
    // A sign-out while nobody is signed in must not set the flag below, or the next automatic
    // sign-in would be cancelled.
    if (!signedIn_) return;
    signedIn_ = false;
    // As on a phone, the sign-in that follows a sign-out does not sign the player straight back in.
    justSignedOut_ = true;
    SignSavedGames(false, {});
    Log::Info("Games service signed out");
}

LocalPlayer LocalPlayGamesClient::LocalUser() const {
    if (!signedIn_) return {};
    // The id is the account's own: the same name is the same player on every local device.
    return {"local:" + accountName_, accountName_};
}

}  // namespace engine::services

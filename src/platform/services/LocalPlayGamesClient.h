#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/IPlayGamesClient.h"
#include "platform/services/OutcomeQueue.h"

namespace engine::services {

// The sign-in on the desktop: one local account, named by the command line (else the operating-system
// user name), whose saved games live in the shared cloud folder under that name. As the guest
// (`guest`), the automatic sign-in is cancelled, as a player who dismisses the prompt; a sign-in the
// player asks for (CanPromptAlways) still signs the account in. After a sign-out the next automatic
// sign-in is cancelled the same way (the player chose to leave), the ones after it are not. Scripted
// outcomes answer in place of the plain result. Answers come `answerFrames` frames after the call (at
// least one).
class LocalPlayGamesClient : public IPlayGamesClient,
                             public std::enable_shared_from_this<LocalPlayGamesClient> {
public:
    struct Outcome {
        SignInStatus status = SignInStatus::Success;
        int times = 1;
    };

    explicit LocalPlayGamesClient(std::string accountName, bool guest = false);

    // The operating system's user name, "Player" when there is none.
    static std::string DefaultAccountName();

    void SetAnswerFrames(int frames) { answerFrames_ = frames < 1 ? 1 : frames; }
    void AddOutcome(Outcome outcome) { outcomes_.Add(outcome); }
    // {"player": "Ada", "guest": false, "answerFrames": 2, "outcomes": [{"status": "NetworkError",
    // "times": 1}]}; every member optional. Throws std::invalid_argument naming what is wrong.
    void Configure(const nlohmann::json& script);
    const std::string& AccountName() const { return accountName_; }
    bool Guest() const { return guest_; }
    void SetAccount(std::string accountName, bool guest) {
        accountName_ = std::move(accountName);
        guest_ = guest;
    }

    void Authenticate(SignInInteractivity interactivity, AuthenticateCallback callback) override;
    void SignOut() override;
    bool IsAuthenticated() const override { return signedIn_; }
    LocalPlayer LocalUser() const override;
    // Kept for the signed-in account as the service keeps it: the highest percentage reported per
    // achievement, answered a frame later; nothing is kept while nobody is signed in.
    void ReportProgress(const std::string& achievementId, double percent,
                        std::function<void(bool)> callback) override;
    // The account's progress with an achievement, 0 when never reported.
    double AchievementProgress(const std::string& achievementId) const;

private:
    std::string accountName_;
    bool guest_ = false;
    bool signedIn_ = false;
    bool justSignedOut_ = false;
    int answerFrames_ = 1;
    OutcomeQueue<Outcome> outcomes_;
    std::map<std::string, std::map<std::string, double>> achievements_;  // per account
};

}  // namespace engine::services

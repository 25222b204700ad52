#pragma once
#include <optional>
#include <string>
#include <string_view>

// The vocabulary of the platform's games-service sign-in.
namespace engine::services {

enum class SignInStatus : int {
    Success = 0,
    UiSignInRequired = 1,
    DeveloperError = 2,
    NetworkError = 3,
    InternalError = 4,
    Canceled = 5,
    AlreadyInProgress = 6,
    Failed = 7,
    NotAuthenticated = 8,
};

// Whether the service may show its sign-in screen.
enum class SignInInteractivity : int {
    NoPrompt = 0,
    CanPromptAlways = 1,
    CanPromptOnce = 2,
};

// "Success", "Canceled", ...; the number for a status the service does not define.
std::string ToString(SignInStatus status);
std::optional<SignInStatus> SignInStatusFromName(std::string_view name);

// The signed-in player as the service reports it (outside input).
struct LocalPlayer {
    std::string id;
    std::string userName;
};

}  // namespace engine::services

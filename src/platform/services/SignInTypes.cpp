/*
 * Translates sign-in statuses to their names and back, with both directions reading one table so
 * that they cannot disagree.
 */
#include "platform/services/SignInTypes.h"

#include "platform/services/EnumNames.h"

namespace engine::services {

namespace {
// The 9 is the number of rows, which cover SignInStatus from Success to NotAuthenticated; a new
// status needs a row here and a higher count.
constexpr EnumNames<SignInStatus, 9> kNames = {{
    {SignInStatus::Success, "Success"},
    {SignInStatus::UiSignInRequired, "UiSignInRequired"},
    {SignInStatus::DeveloperError, "DeveloperError"},
    {SignInStatus::NetworkError, "NetworkError"},
    {SignInStatus::InternalError, "InternalError"},
    {SignInStatus::Canceled, "Canceled"},
    {SignInStatus::AlreadyInProgress, "AlreadyInProgress"},
    {SignInStatus::Failed, "Failed"},
    {SignInStatus::NotAuthenticated, "NotAuthenticated"},
}};
}  // namespace

std::string ToString(SignInStatus status) {
    return NameOf(kNames, status);
}

std::optional<SignInStatus> SignInStatusFromName(std::string_view name) {
    return ValueNamed(kNames, name);
}

}  // namespace engine::services

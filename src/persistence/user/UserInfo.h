#pragma once
#include <gmpxx.h>

#include <memory>

#include "combat/input/TouchMovementType.h"
#include "persistence/SaveType.h"
#include "platform/core/Event.h"

namespace Quillmoss::Backend::Login {
class UserData;
}
class UserSelectionsSaver;
namespace Utilities::Shopping {
class UserMoneyManagement;
}

// The root of the player's state for the whole run: who is signed in, which store (the signed-out
// file or the signed-in cloud document) every saver uses, and the player's selections. Changing the
// user raises OnSaverChange, which makes every saver reload its record from the store now current.
class UserInfo {
public:
    using UserData = Quillmoss::Backend::Login::UserData;

    // Called once by the start-up hook: follows the sign-ins and sign-outs of the platform's sign-in
    // provider (HandleLogin, HandleLogout), then makes the gems balance (converting the older
    // "gems.save" once) and the money balance, each loaded at once from the store current then.
    static void LoadData();

    // The sign-in handler: `isGuest` tells the guest from an account. An account's user name (as the
    // saved-games service reports it) names the signed-out document from now on ("lastUser") and
    // the cloud document becomes current; the guest plays on the local one.
    static void HandleLogin(std::shared_ptr<const UserData> user, bool isGuest);
    // The sign-out handler: nobody, the local document of a device without a last user.
    static void HandleLogout();

    // Empty until the first sign-in and after a sign-out.
    static const std::shared_ptr<const UserData>& CurrentUser();
    static Utilities::Saves::SaveType CurrentSaveType();
    // The control mode: tap until the control setting sets it; read by the player's input.
    static ::TouchMovementType TouchMovementType();
    static void SetTouchMovementType(::TouchMovementType type);
    // Raised after every change of user, once CurrentSaveType has its new value.
    static engine::Event<>& OnSaverChange();
    static UserSelectionsSaver& UserSelection();

    // The two balances, null until LoadData; and their mirrors, the last amount each loaded or changed
    // to (0 until then), for price checks that cannot wait for a load.
    static Utilities::Shopping::UserMoneyManagement* MoneyManagement();
    static Utilities::Shopping::UserMoneyManagement* GemsManagement();
    static const mpz_class& Money();
    static const mpz_class& Gems();

    // Back to the state at start-up: nobody signed in, the local store, tap controls, no saver of the
    // selections and no listener of OnSaverChange.
    static void Reset();

private:
    static void ChangeUser(std::shared_ptr<const UserData> user, Utilities::Saves::SaveType type);
};

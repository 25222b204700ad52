#pragma once
#include "persistence/savers/SaversFactory.h"
#include "persistence/user/UserInfo.h"

namespace Utilities::Saves {

// A saver whose current store is the one the user-state root says, and which reloads its record
// whenever the user or the store kind changes. Savers reload in the order they were made.
template <class T>
class SaverFactoryWithUserInfo : public SaversFactory<T> {
public:
    SaverFactoryWithUserInfo()
        : subscription_(UserInfo::OnSaverChange().Subscribe([this] { HandleSaverChange(); })) {}
    ~SaverFactoryWithUserInfo() override { UserInfo::OnSaverChange().Unsubscribe(subscription_); }

    SaveType CurrentSaveType() const override { return UserInfo::CurrentSaveType(); }

protected:
    void HandleSaverChange() { this->Reload(); }

private:
    engine::Subscription subscription_;
};

}  // namespace Utilities::Saves

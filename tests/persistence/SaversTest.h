#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/login/LoginManager.h"
#include "persistence/JSONStringSerializer.h"
#include "persistence/TwoDevices.h"
#include "persistence/savers/SaveManager.h"
#include "persistence/user/GameInfoSaver.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Files.h"
#include "tutorials/FeaturesManager.h"

namespace testsavers {

// The savers of the game are single instances for the whole run; each test starts with none of them,
// nobody signed in and the device "a" of the player "Ada" in use (the service signed in, so a sign-in
// of the account reaches the cloud).
class SaversTest : public testdevices::TwoDevicesTest {
protected:
    void SetUp() override {
        TwoDevicesTest::SetUp();
        ResetSavers();
    }
    void TearDown() override {
        ResetSavers();
        TwoDevicesTest::TearDown();
    }
    static void ResetSavers() {
        Utilities::Tutorial::FeaturesManager::Reset();
        GameInfoSaver::Reset();
        Utilities::Saves::SaveManager::Reset();
        UserInfo::Reset();
        Quillmoss::Backend::Login::LoginManager::Reset();
    }

    // Signs the account in (or the guest) and lets the cloud answer.
    void SignIn(bool guest = false) {
        UserInfo::HandleLogin(nullptr, guest);
        Frames(4);
    }

    // The document of a file in the saves folder; null when there is none.
    static std::shared_ptr<Utilities::Saves::BigJSONBase> DocumentFile(
        const std::string& file = "save.json") {
        if (!engine::Files::Exists(SavesPath(file))) return nullptr;
        return Utilities::Saves::JSONStringSerializer::Deserialize<Utilities::Saves::BigJSONBase>(
            engine::Files::ReadAll(SavesPath(file)));
    }

    // Every write fails until the fault is taken away.
    static void FailWrites(bool fail = true) {
        engine::Files::SetWriteFaultForTests(
            fail ? std::function<bool(const std::string&)>([](const std::string&) { return true; })
                 : nullptr);
    }
};

// What one asynchronous operation answered.
template <class T>
struct Answer {
    std::shared_ptr<T> record;
    int done = 0;
    int errors = 0;
    auto OnLoad() {
        return [this](std::shared_ptr<T> r) {
            record = std::move(r);
            ++done;
        };
    }
    auto OnDone() {
        return [this] { ++done; };
    }
    auto OnError() {
        return [this] { ++errors; };
    }
};

}  // namespace testsavers

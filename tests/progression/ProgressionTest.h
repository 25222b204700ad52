#pragma once
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <memory>
#include <optional>
#include <string>

#include "persistence/SaversTest.h"
#include "persistence/savers/SaveManager.h"
#include "platform/core/Files.h"
#include "progression/money/MoneyData.h"
#include "progression/skins/SkinsUserManager.h"

namespace testprogression {

// The savers test with the progression's single instances dropped between tests as well.
class ProgressionTest : public testsavers::SaversTest {
protected:
    void SetUp() override {
        SaversTest::SetUp();
        SkinsUserManager::Reset();
    }
    void TearDown() override {
        SkinsUserManager::Reset();
        SkinsUserManager::SetDB(nullptr);
        SaversTest::TearDown();
    }

    // A file of the saves folder, as an older version of the game left it.
    static void PutOlderFile(const std::string& name, const std::string& bytes) {
        engine::Files::CreateDirectories(SavesPath(""));
        engine::Files::WriteAtomic(SavesPath(name), bytes);
    }

    // The record the signed-out document stores under a key; null without one.
    template <class T>
    static std::shared_ptr<T> StoredRecord(const std::string& key) {
        auto document = DocumentFile();
        return document ? document->Read<T>(key) : nullptr;
    }

    // The amount the signed-out document stores under a balance's key; none without a record.
    static std::optional<mpz_class> StoredAmount(const std::string& key,
                                                 const std::string& file = "save.json") {
        auto document = DocumentFile(file);
        auto record = document ? document->Read<Utilities::Shopping::MoneyData_v1>(key) : nullptr;
        if (!record) return std::nullopt;
        return record->_amount.Amount();
    }
};

}  // namespace testprogression

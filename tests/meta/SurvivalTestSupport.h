#pragma once
#include <fmt/format.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "meta/survival/SurvivalManager.h"
#include "persistence/BinaryRecordSerializer.h"
#include "progression/ProgressionTest.h"

namespace testsurvival {

// A survival catalogue of worlds, each given as the level counts of its sections.
inline std::shared_ptr<SurvivalWorldsDB> MakeCatalogue(const std::vector<std::vector<int>>& worlds) {
    auto db = std::make_shared<SurvivalWorldsDB>();
    for (const auto& sections : worlds) {
        auto world = std::make_shared<SurvivalWorldInfo>();
        for (int levels : sections) {
            auto section = std::make_shared<SurvivalWorldSection>();
            section->m_levels.resize(levels);
            world->m_sections.push_back({"", section});
        }
        db->_list.push_back({"", world});
    }
    return db;
}

using Coordinates = std::tuple<int, int, int>;

// The current or the unlocked level of the survival manager as (world, section, level); -9s when none.
inline Coordinates LevelOf(void (SurvivalManager::*get)(SurvivalManager::LevelCallback,
                                                        SurvivalManager::Error)) {
    SurvivalManager& manager = SurvivalManager::Instance();
    Coordinates out{-9, -9, -9};
    (manager.*get)(
        [&](const SurvivalWorldSection* s, int32_t l) {
            out = {manager.WorldIndexOf(*s), s->Index(), l};
        },
        {});
    return out;
}

// The savers test with a survival catalogue of its own (by default sections of 3 and 4 levels, then a
// world of one section of 5) and the level changes written as lines "(w,s,l)->(w,s,l)".
class SurvivalTest : public testprogression::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        UserInfo::LoadData();
    }
    void TearDown() override {
        SurvivalManager::Reset();
        SurvivalManager::SetDB(nullptr);
        ProgressionTest::TearDown();
    }
    SurvivalManager& Manager(std::shared_ptr<SurvivalWorldsDB> db = MakeCatalogue({{3, 4}, {5}})) {
        SurvivalManager::SetDB(std::move(db));
        SurvivalManager& manager = SurvivalManager::Instance();
        manager.OnLevelChange.Subscribe(
            [this](SurvivalManager::SurvivalLevelId from, SurvivalManager::SurvivalLevelId to) {
                changes.push_back(fmt::format("{}->{}", Text(from), Text(to)));
            });
        return manager;
    }
    static std::string Text(const SurvivalManager::SurvivalLevelId& id) {
        if (!id.section) return "none";
        return fmt::format("({},{},{})", SurvivalManager::Instance().WorldIndexOf(*id.section),
                           id.section->Index(), id.level);
    }
    static const SurvivalWorldSection& Section(int world, int section) {
        return *SurvivalManager::Instance().SectionAt(world, section);
    }
    static Coordinates Current() { return LevelOf(&SurvivalManager::GetCurrentLevel); }
    static Coordinates Unlocked() { return LevelOf(&SurvivalManager::GetUnlockedLevel); }
    // The record of "survival2.save" on this device; null without the file.
    static std::shared_ptr<Survival::SurvivalManagerData> StoredFile() {
        const std::string path = SavesPath("survival2.save");
        if (!engine::Files::Exists(path)) return nullptr;
        return Utilities::Saves::BinaryRecordSerializer::Deserialize<Survival::SurvivalManagerData>(
            engine::Files::ReadAll(path));
    }
    static void PutRecord(Coordinates current, Coordinates unlocked) {
        Survival::SurvivalManagerData record;
        record.SetCurrent(std::get<0>(current), std::get<1>(current), std::get<2>(current));
        record.unlockedWorldIndex = std::get<0>(unlocked);
        record.unlockedSectionIndex = std::get<1>(unlocked);
        record.unlockedLevelIndex = std::get<2>(unlocked);
        PutOlderFile("survival2.save", Utilities::Saves::BinaryRecordSerializer::Serialize(record));
    }

    std::vector<std::string> changes;
};

}  // namespace testsurvival

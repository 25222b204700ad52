/*
 * Keeps the player's place in the survival catalogue: construction checks and numbers the worlds,
 * and later calls turn stored coordinates into sections and back. Reads go from the saver through
 * Resolve, so callers get a level that exists even when the saved numbers no longer fit. Changes
 * read the old level first, save the new one and only then raise OnLevelChange. Results arrive
 * through callbacks, and the section pointers handed out belong to the catalogue held here.
 */
#include "meta/survival/SurvivalManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"
#include "progression/CatalogueManagerSlot.h"

using Utilities::Saves::CallIfSet;

namespace {

progression::CatalogueManagerSlot<SurvivalManager, SurvivalWorldsDB>& Slot() {
    // Allocated once and never deleted, so the slot stays usable while other statics are destroyed
    // at exit.
    static auto& slot = *new progression::CatalogueManagerSlot<SurvivalManager, SurvivalWorldsDB>(
        &GameValues::survivalWorldsDB, "Data/Survival/SurvivalWorldsDB");
    return slot;
}

}  // namespace

// The level reads the section, so section must stay declared before level. Without a section the
// level becomes -1, which equals a default id; levelIndex itself is not checked against the
// section.
SurvivalManager::SurvivalLevelId::SurvivalLevelId(int32_t world, int32_t sectionIndex, int32_t levelIndex)
    : section(SurvivalManager::Instance().SectionAt(world, sectionIndex)), level(section ? levelIndex : -1) {}

SurvivalManager& SurvivalManager::Instance() {
    return Slot().Instance();
}

void SurvivalManager::Reset() {
    Slot().Reset();
}

std::shared_ptr<SurvivalWorldsDB> SurvivalManager::DB() {
    return Slot().DB();
}

void SurvivalManager::SetDB(std::shared_ptr<SurvivalWorldsDB> db) {
    Slot().SetDB(std::move(db));
}

SurvivalManager::SurvivalManager(std::shared_ptr<SurvivalWorldsDB> db) : db_(std::move(db)) {
    worlds = db_->List();
    for (size_t w = 0; w < worlds.size(); ++w) {
        const SurvivalWorldInfo* world = worlds[w].Get();
        // A null entry has no asset path, so the error names its position in the list instead.
        const std::string name = world ? world->AssetPath() : fmt::format("_list[{}]", w);
        if (!world || world->Sections().empty())
            throw engine::AssetError(
                fmt::format("{}: the survival world '{}' has no sections", db_->AssetPath(), name));
        for (const auto& section : world->Sections()) {
            // Later code dereferences sections without a null check and takes LevelsCount() - 1 as
            // the last index, which an empty section would turn into -1.
            if (!section || section->LevelsCount() == 0)
                throw engine::AssetError(fmt::format("{}: a section of the survival world '{}' has no levels",
                                                     db_->AssetPath(), name));
        }
        worlds[w]->Initialize(static_cast<int32_t>(w));
    }
    // After every reload of the record (another player, another store) its current level is applied
    // again, so that listeners see it.
    _saver.OnRefreshEndWithData.Subscribe([this](SurvivalManagerSaver::Record record) {
        if (!record) return;
        auto id = Resolve(record->currentWorldIndex, record->currentSectionIndex, record->currentLevelIndex);
        // SetLevel saves what Resolve found, so stored coordinates outside the catalogue are
        // replaced by their nearest level.
        if (id) SetLevel(*id->section, id->level, {}, {});
    });
}

int32_t SurvivalManager::LevelsOf(const SurvivalWorldInfo& world) {
    int32_t count = 0;
    for (const auto& section : world.Sections())
        count += section->LevelsCount();
    return count;
}

// Worlds are matched by address, so an equal copy of a world is not found.
int32_t SurvivalManager::WorldIndexOf(const SurvivalWorldSection& section) const {
    for (size_t w = 0; w < worlds.size(); ++w) {
        if (worlds[w].Get() == section.World()) return static_cast<int32_t>(w);
    }
    return -1;
}

const SurvivalWorldSection* SurvivalManager::SectionAt(int32_t world, int32_t section) const {
    if (world < 0 || world >= static_cast<int32_t>(worlds.size())) return nullptr;
    const auto& sections = worlds[world]->Sections();
    if (section < 0 || section >= static_cast<int32_t>(sections.size())) return nullptr;
    return sections[section].Get();
}

std::optional<SurvivalManager::SurvivalLevelId> SurvivalManager::Resolve(int32_t world, int32_t section,
                                                                         int32_t level) const {
    if (worlds.empty()) return std::nullopt;
    const SurvivalWorldSection* found = SectionAt(world, section);
    // Coordinates that fit are returned as they are; the rest of the method handles only those
    // that do not.
    if (found && level >= 0 && level < found->LevelsCount()) return SurvivalLevelId(found, level);
    // Nearest level of today's catalogue: before its start is the first level, past its end the last.
    const int32_t lastWorld = static_cast<int32_t>(worlds.size()) - 1;
    const int32_t w = std::clamp(world, 0, lastWorld);
    const auto& sections = worlds[w]->Sections();
    const int32_t lastSection = static_cast<int32_t>(sections.size()) - 1;
    // With the world out of range the stored section means nothing, so the first or last section
    // is taken. Otherwise the section is clamped within its own world.
    int32_t s = world < 0 ? 0 : world > lastWorld ? lastSection : std::clamp(section, 0, lastSection);
    const SurvivalWorldSection* nearest = sections[s].Get();
    // Take two worlds of two sections with five levels each. (5, 0, 0) gives (1, 1, 4), (0, 7, 0)
    // gives (0, 1, 4) and (0, 1, 9) gives (0, 1, 4), while (0, -1, 3) and (-1, 3, 2) both give (0,
    // 0, 0).
    const bool before = world < 0 || (world == w && (section < 0 || (section == s && level < 0)));
    const int32_t l = before ? 0 : nearest->LevelsCount() - 1;
    engine::Log::Warning(
        fmt::format("The stored survival level ({}, {}, {}) is not in the catalogue: ({}, {}, {}) instead",
                    world, section, level, w, s, l));
    return SurvivalLevelId(nearest, l);
}

void SurvivalManager::Answer(int32_t world, int32_t section, int32_t level, const LevelCallback& onDone,
                             const Error& onError) const {
    auto id = Resolve(world, section, level);
    if (!id) {
        engine::Log::Error("The survival catalogue has no worlds");
        return CallIfSet(onError);
    }
    CallIfSet(onDone, id->section, id->level);
}

void SurvivalManager::GetCurrentLevel(LevelCallback onDone, Error onError) {
    _saver.GetCurrentLevel(
        [this, onDone, onError](int32_t w, int32_t s, int32_t l) { Answer(w, s, l, onDone, onError); },
        onError);
}

void SurvivalManager::GetUnlockedLevel(LevelCallback onDone, Error onError) {
    _saver.GetUnlockedLevel(
        [this, onDone, onError](int32_t w, int32_t s, int32_t l) { Answer(w, s, l, onDone, onError); },
        onError);
}

void SurvivalManager::SetLevel(const SurvivalWorldSection& section, int32_t lvlIndex, Done onDone,
                               Error onError) {
    // Keeps the section's address for the callbacks, so the section must outlive the saves; a
    // catalogue asset does.
    const SurvivalLevelId next(&section, lvlIndex);
    const int32_t w = WorldIndexOf(section);
    const int32_t s = section.Index();
    GetCurrentLevel(
        [this, next, w, s, lvlIndex, onDone, onError](const SurvivalWorldSection* oldSection,
                                                      int32_t oldLevel) {
            _saver.ChangeCurrent(
                w, s, lvlIndex,
                [this, next, w, s, lvlIndex, oldSection, oldLevel, onDone, onError] {
                    // Listeners hear of the change once the current level is saved but before the
                    // unlock is. An error from the unlock therefore reaches onError after the
                    // event.
                    OnLevelChange.Invoke(SurvivalLevelId(oldSection, oldLevel), next);
                    _saver.Unlock(w, s, lvlIndex, false, onDone, onError);
                },
                onError);
        },
        onError);
}

void SurvivalManager::RestartSection(const SurvivalWorldSection& section, Done onDone, Error onError) {
    SetLevel(section, 0, std::move(onDone), std::move(onError));
}

void SurvivalManager::SetNextLevel(Done onDone, ExceptionError onError) {
    // The saver's errors carry no exception, so the caller gets a null exception_ptr.
    auto failed = [onError] { CallIfSet(onError, std::exception_ptr()); };
    GetCurrentLevel(
        [this, onDone, failed](const SurvivalWorldSection* section, int32_t current) {
            // Reports success without a save or an event.
            if (IsTheFinalLevel(*section, current)) return CallIfSet(onDone);
            const SurvivalLevelId old(section, current);
            int32_t w = WorldIndexOf(*section);
            int32_t s = section->Index();
            int32_t l = current + 1;
            // The world's end is tested first, because its last level also ends a section and the
            // other branch would step past the last section. With two sections of five levels, (0,
            // 1, 4) goes to (1, 0, 0), (0, 0, 4) to (0, 1, 0) and (0, 0, 2) to (0, 0, 3).
            if (section->IsTheFinalLevelOfWorld(current)) {
                w += 1, s = 0, l = 0;
            } else if (section->IsFinalLevelOfSection(current)) {
                s += 1, l = 0;
            }
            // One save moves the current and the unlocked level together; the unlocked one stays
            // put when it is already further on.
            _saver.Unlock(
                w, s, l, true,
                [this, old, w, s, l, onDone] {
                    OnLevelChange.Invoke(old, SurvivalLevelId(SectionAt(w, s), l));
                    CallIfSet(onDone);
                },
                failed);
        },
        failed);
}

bool SurvivalManager::IsTheFinalLevel(const SurvivalWorldSection& section, int32_t level) const {
    return !worlds.empty() && section.World() == worlds.back().Get() && section.IsTheFinalLevelOfWorld(level);
}

SurvivalManager::SurvivalLevelId SurvivalManager::GetLevelByNumber(int32_t world, int32_t level) const {
    if (world < 1 || world > static_cast<int32_t>(worlds.size())) return {};
    int32_t count = 0;
    for (const auto& section : worlds[world - 1]->Sections()) {
        // The level's index if it lay in this section. With sections of 5 and 3 levels, number 7
        // gives 6, which is too large for the first, then 7 - 5 - 1 = 1 in the second. Number 0
        // gives a negative index throughout and so finds nothing.
        const int32_t index = level - count - 1;
        if (index >= 0 && index < section->LevelsCount()) return SurvivalLevelId(section.Get(), index);
        count += section->LevelsCount();
    }
    return {};
}

int32_t SurvivalManager::CalculateLevelNumberInSection(const SurvivalWorldSection& section,
                                                       int32_t level) const {
    // The reverse of GetLevelByNumber: index 1 in a section that starts after 5 levels is number 5
    // + 1 + 1 = 7.
    return section.StartLevel() + level + 1;
}

int32_t SurvivalManager::CalculateGlobalLevelNumber(const SurvivalWorldSection& section,
                                                    int32_t level) const {
    int32_t total = 0;
    for (const auto& world : worlds) {
        // Adds the levels of the worlds before this one: number 7 in the second world, after a
        // first world of 8 levels, is 15.
        if (world.Get() == section.World()) return total + CalculateLevelNumberInSection(section, level);
        total += LevelsOf(*world);
    }
    return total;
}

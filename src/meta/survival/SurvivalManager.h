#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "meta/survival/SurvivalManagerSaver.h"
#include "meta/survival/SurvivalWorldsDB.h"
#include "platform/core/Event.h"

// The survival progression's one front: the worlds of the survival catalogue cut into sections of
// levels, the level being played and the furthest level reached. One instance for the whole run, made
// on first use; making it numbers the catalogue's sections. Levels are (world, section, level index),
// all from 0; the numbers shown to players count from 1.
class SurvivalManager {
public:
    // A level: its section (an asset of the catalogue, none for no level) and its index in the section.
    struct SurvivalLevelId {
        const SurvivalWorldSection* section = nullptr;
        int32_t level = -1;

        SurvivalLevelId() = default;
        SurvivalLevelId(const SurvivalWorldSection* s, int32_t l) : section(s), level(l) {}
        // Through the instance's catalogue; none when the coordinates name no section.
        SurvivalLevelId(int32_t world, int32_t sectionIndex, int32_t levelIndex);
        bool operator==(const SurvivalLevelId&) const = default;
    };

    using LevelCallback = std::function<void(const SurvivalWorldSection* section, int32_t level)>;
    using Done = std::function<void()>;
    using Error = std::function<void()>;
    using ExceptionError = std::function<void(std::exception_ptr)>;
    using Worlds = std::vector<engine::AssetRef<SurvivalWorldInfo>>;

    static SurvivalManager& Instance();
    // Drops the instance (tests and the engine's reset start from a fresh one).
    static void Reset();
    // The catalogue of the instance: the one given to SetDB, else the game registry's, else
    // "Data/Survival/SurvivalWorldsDB".
    static std::shared_ptr<SurvivalWorldsDB> DB();
    static void SetDB(std::shared_ptr<SurvivalWorldsDB> db);

    // Throws engine::AssetError for a catalogue with a world without sections or an empty section (the
    // level numbering needs a level in each).
    explicit SurvivalManager(std::shared_ptr<SurvivalWorldsDB> db);

    Worlds worlds;
    engine::Event<SurvivalLevelId, SurvivalLevelId> OnLevelChange;  // (old, new)
    SurvivalManagerSaver& Saver() { return _saver; }

    void GetCurrentLevel(LevelCallback onDone, Error onError);
    void GetUnlockedLevel(LevelCallback onDone, Error onError);
    // Makes the level current and unlocks it.
    void SetLevel(const SurvivalWorldSection& section, int32_t lvlIndex, Done onDone, Error onError);
    // The current level goes back to the section's first level; the unlocked level stays.
    void RestartSection(const SurvivalWorldSection& section, Done onDone, Error onError);
    // Advances the current level by one (into the next section or world); on the very last level
    // nothing changes. A failed read or save reports an empty exception.
    void SetNextLevel(Done onDone, ExceptionError onError);

    bool IsTheFinalLevel(const SurvivalWorldSection& section, int32_t level) const;
    // World and level numbers from 1; none (null, -1) when there is no such level.
    SurvivalLevelId GetLevelByNumber(int32_t world, int32_t level) const;
    // The level's number within its world, and across all worlds (both from 1).
    int32_t CalculateLevelNumberInSection(const SurvivalWorldSection& section, int32_t level) const;
    int32_t CalculateGlobalLevelNumber(const SurvivalWorldSection& section, int32_t level) const;

    // The section's world's place in `worlds`; -1 for a section of no world here.
    int32_t WorldIndexOf(const SurvivalWorldSection& section) const;
    // The section at (world, section), or none.
    const SurvivalWorldSection* SectionAt(int32_t world, int32_t section) const;

private:
    // Stored coordinates that today's catalogue no longer holds name its nearest level (logged); none
    // only for an empty catalogue.
    std::optional<SurvivalLevelId> Resolve(int32_t world, int32_t section, int32_t level) const;
    void Answer(int32_t world, int32_t section, int32_t level, const LevelCallback& onDone,
                const Error& onError) const;
    static int32_t LevelsOf(const SurvivalWorldInfo& world);

    std::shared_ptr<SurvivalWorldsDB> db_;
    SurvivalManagerSaver _saver;
};

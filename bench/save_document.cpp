// Writing and reading the save document of a player some weeks into the game (19 records: the game's own
// balances, levelled and one-shot purchases, features, selections and game info, and stand-ins of the
// same shape for the records still to come) with the game's own serializer, against the same content
// through nlohmann-json's dump and parse, in one run. The program ends with the ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "persistence/BigJSONBase.h"
#include "persistence/JSONStringSerializer.h"
#include "persistence/RecordTypes.h"
#include "persistence/SaveKeys.h"
#include "persistence/SavesFileNames.h"
#include "persistence/SerializableBigInteger.h"
#include "persistence/savers/GameRecords.h"
#include "persistence/user/GameInfoSaver.h"
#include "persistence/user/UserSelectionsSaver.h"
#include "progression/money/MoneyData.h"
#include "progression/purchasable/PurchasableLevelsSaveData.h"
#include "progression/purchasable/PurchaseSaveData.h"
#include "tutorials/FeaturesSaver.h"

namespace {

using Utilities::Saves::BigJSONBase;
using Utilities::Saves::JSONStringSerializer;
using Utilities::Saves::OrderedMap;
using Utilities::Saves::SaveDataBase;

// A record for this benchmark: the type name identifies it to RecordTypes, and Fields lists what
// goes into the document. The members reach the outside through Fields alone, so a member left out
// there would not be part of the document.
struct ProgressRecord : SaveDataBase {
    static constexpr std::string_view TypeName = "Bench.ProgressRecord";
    static constexpr std::string_view VersionTag = "xp_saver_1";
    SerializableBigInteger xp;
    SerializableBigInteger unclaimedXp;
    int32_t fameLevel = 0;
    uint64_t famePoints = 0;
    // The visitor decides what happens to a member; this function just pairs each name with a
    // reference. Because the references are not const, the same list can serve for writing and for
    // filling a record that is being read.
    template <class V>
    void Fields(V& v) {
        v("xp", xp);
        v("unclaimedXp", unclaimedXp);
        v("fameLevel", fameLevel);
        v("famePoints", famePoints);
        // The record's own fields come first and those of SaveDataBase last, the order the other
        // records here keep too. Without this call the base's fields would be missing from the
        // record.
        SaveDataBase::Fields(v);
    }
};

struct ListsRecord : SaveDataBase {
    static constexpr std::string_view TypeName = "Bench.ListsRecord";
    std::vector<std::string> done;
    std::vector<std::string> unlocked;
    engine::DateTime lastChange;
    template <class V>
    void Fields(V& v) {
        v("done", done);
        v("unlocked", unlocked);
        v("lastChange", lastChange);
        SaveDataBase::Fields(v);
    }
};

// Holds an ordered map keyed by text, so the benchmark also covers objects whose keys are data and
// not fixed field names.
struct LevelsRecord : SaveDataBase {
    static constexpr std::string_view TypeName = "Bench.LevelsRecord";
    OrderedMap<std::string, int32_t> levels;
    std::string current;
    template <class V>
    void Fields(V& v) {
        v("levels", levels);
        v("current", current);
        SaveDataBase::Fields(v);
    }
};

// A plain value inside AchievementsRecord: it has no type name, no base class and no registration,
// and its Fields therefore ends without a call to the base.
struct Achievement {
    double progress = 0;
    bool completed = false;
    bool claimed = false;
    int32_t tier = 0;
    template <class V>
    void Fields(V& v) {
        v("progress", progress);
        v("completed", completed);
        v("claimed", claimed);
        v("tier", tier);
    }
};

struct AchievementsRecord : SaveDataBase {
    static constexpr std::string_view TypeName = "Bench.AchievementsRecord";
    OrderedMap<std::string, Achievement> entries;
    template <class V>
    void Fields(V& v) {
        v("entries", entries);
        SaveDataBase::Fields(v);
    }
};

// Mixes 64-bit counters, floats, a double, 32-bit integers and a date, so that one record
// exercises many kinds of number formatting and parsing.
struct StatsRecord : SaveDataBase {
    static constexpr std::string_view TypeName = "Bench.StatsRecord";
    uint64_t kills = 0, headshots = 0, damageDealt = 0, bulletsShot = 0;
    float playTime = 0, accuracy = 0;
    int32_t matches = 0, wins = 0;
    double bestTime = 0;
    engine::DateTime firstPlay;
    template <class V>
    void Fields(V& v) {
        v("kills", kills);
        v("headshots", headshots);
        v("damageDealt", damageDealt);
        v("bulletsShot", bulletsShot);
        v("playTime", playTime);
        v("accuracy", accuracy);
        v("matches", matches);
        v("wins", wins);
        v("bestTime", bestTime);
        v("firstPlay", firstPlay);
        SaveDataBase::Fields(v);
    }
};

// Like Achievement, a nested value without a type name or base. It puts a big integer and a list
// of floats inside a list of objects, the deepest nesting among the records declared here.
struct BountyOffer {
    std::string enemy;
    int32_t difficulty = 0;
    SerializableBigInteger reward;
    int32_t fame = 0;
    std::vector<float> modifiers;
    template <class V>
    void Fields(V& v) {
        v("enemy", enemy);
        v("difficulty", difficulty);
        v("reward", reward);
        v("fame", fame);
        v("modifiers", modifiers);
    }
};

struct BountyRecord : SaveDataBase {
    static constexpr std::string_view TypeName = "Bench.BountyRecord";
    int32_t world = 0;
    int32_t tries = 0;
    std::vector<int32_t> completed;
    std::vector<BountyOffer> offers;
    template <class V>
    void Fields(V& v) {
        v("world", world);
        v("tries", tries);
        v("completed", completed);
        v("offers", offers);
        SaveDataBase::Fields(v);
    }
};

// Keys run from prefix0 to prefix(count-1), with levels cycling through 0 to 6: "skill_9" gets 9 %
// 7 = 2. The current key is always prefix3, so count has to be at least 4 for it to name an entry
// of the map.
std::shared_ptr<LevelsRecord> Levels(const char* prefix, int count) {
    auto r = std::make_shared<LevelsRecord>();
    for (int i = 0; i < count; ++i)
        r->levels.Set(std::string(prefix) + std::to_string(i), i % 7);
    r->current = std::string(prefix) + "3";
    return r;
}

// Fills done with count entries and unlocked with the even steps alone, so the second list is half
// as long, rounded up: a count of 3 gives steps 0, 1, 2 and features 0, 2.
std::shared_ptr<ListsRecord> Lists(const char* prefix, int count) {
    auto r = std::make_shared<ListsRecord>();
    for (int i = 0; i < count; ++i) {
        r->done.push_back(std::string(prefix) + "_step_" + std::to_string(i));
        if (i % 2 == 0) r->unlocked.push_back(std::string(prefix) + "_feature_" + std::to_string(i));
    }
    // A fixed date and not the current time, which keeps this field's text equal from one run to
    // the next.
    r->lastChange = engine::DateTime(2024, 3, 5, 17, 4, 9);
    return r;
}

// The seed makes the three records built from this shape differ. It also multiplies the damage, in
// 64-bit arithmetic because seed is uint64_t: seed 3 gives 296296296, while seed 0 would leave the
// damage at zero.
std::shared_ptr<StatsRecord> Stats(uint64_t seed) {
    auto r = std::make_shared<StatsRecord>();
    r->kills = 1200 + seed, r->headshots = 340 + seed, r->damageDealt = 98765432 * seed,
    r->bulletsShot = 40000;
    // Both floats are exact in binary: with seed 1 the play time is 36513.25, and 0.4375 is 7/16.
    // The double bestTime below has no exact form and needs many more digits.
    r->playTime = 36512.25f + static_cast<float>(seed), r->accuracy = 0.4375f;
    r->matches = 310, r->wins = 221, r->bestTime = 12.345678901234;
    r->firstPlay = engine::DateTime(2023, 11, 2, 8, 30, 0);
    return r;
}

// The amount is text so that it is not bound to the range of a built-in integer. mpz_class takes
// the base from the prefix, so a leading zero would mean octal ("010" is 8), and text that is not
// a number throws std::invalid_argument.
std::shared_ptr<Utilities::Shopping::MoneyData_v1> Balance(const char* amount) {
    auto r = std::make_shared<Utilities::Shopping::MoneyData_v1>();
    r->_amount.SetAmount(mpz_class(amount));
    return r;
}

// `count` lines of levels, each at some level.
std::shared_ptr<Utilities::Shopping::PurchasableLevelsSaveData_v1> OwnedLevels(const char* prefix,
                                                                               int count) {
    auto r = std::make_shared<Utilities::Shopping::PurchasableLevelsSaveData_v1>();
    // Levels cycle through 0 to 3, so item 6 is at level 2 and a count of 18 ends with item 17 at
    // level 1.
    for (int i = 0; i < count; ++i)
        r->items.push_back({std::string(prefix) + std::to_string(i), i % 4});
    return r;
}

// One-shot purchases carry an id and no level, so the record is a plain list of strings.
std::shared_ptr<Utilities::Shopping::PurchaseSaveData_v1> Purchases(const char* prefix, int count) {
    auto r = std::make_shared<Utilities::Shopping::PurchaseSaveData_v1>();
    for (int i = 0; i < count; ++i)
        r->purchases.push_back(std::string(prefix) + std::to_string(i));
    return r;
}

// The records of a player some weeks into the game.
BigJSONBase MakeDocument() {
    BigJSONBase document;
    auto xp = std::make_shared<ProgressRecord>();
    // Eighteen digits, beyond 2^53, so a reader that went through a double could not keep this
    // value exactly.
    xp->xp.SetAmount(mpz_class("123456789012345678"));
    xp->unclaimedXp.SetAmount(98765);
    xp->fameLevel = 14, xp->famePoints = 5230;
    document.Write(SaveKeys::XPManager, xp);
    auto bounty = std::make_shared<BountyRecord>();
    // The completed list skips 3 and 6, so it cannot be taken for a simple range.
    bounty->world = 3, bounty->tries = 2, bounty->completed = {0, 1, 2, 4, 5, 7, 8, 9};
    // Three offers, with difficulty 2 to 4, rewards of 15000, 30000 and 45000, and fame 40 to 42.
    for (int i = 0; i < 3; ++i) {
        BountyOffer offer;
        offer.enemy = "Enemies/Bandit_" + std::to_string(i);
        offer.difficulty = 2 + i;
        offer.reward.SetAmount(mpz_class(15000 * (i + 1)));
        offer.fame = 40 + i;
        // 1.25 is exact in binary while 0.9 and 1.1 are not, so the list has both kinds of
        // fraction.
        offer.modifiers = {1.25f, 0.9f, 1.1f};
        bounty->offers.push_back(std::move(offer));
    }
    document.Write(SaveKeys::BountyManager, bounty);
    document.Write(SaveKeys::Money, Balance("4500000000000"));
    document.Write(SaveKeys::Gems, Balance("1250"));
    auto features = std::make_shared<Utilities::Tutorial::FeaturesSaveData_v1>();
    // Each pass adds one feature and two tutorial ids, which makes 30 features and 60 tutorials.
    for (int i = 0; i < 30; ++i) {
        features->features.push_back("feature." + std::to_string(i));
        features->tutorials.push_back("tutorial.step_" + std::to_string(i));
        features->tutorials.push_back("tutorial.step_" + std::to_string(i) + ".done");
    }
    document.Write(SaveKeys::Features, features);
    document.Write(SaveKeys::Skills, Levels("skill_", 24));
    document.Write(SaveKeys::DailySkins, Lists("daily", 3));
    document.Write(SaveKeys::Weapons, OwnedLevels("weapon.line_", 18));
    auto selections = std::make_shared<UserSelectionsSaver::SaveData_v1>();
    selections->SetWeapon("weapon.line_4.2");
    selections->SetSkin("pirate_skin");
    selections->SetAbility("default_ability");
    selections->SetAlbumWorld(3);
    document.Write(SaveKeys::UserSelection, selections);
    auto achievements = std::make_shared<AchievementsRecord>();
    // Progress runs from 0 to 97.5 in steps of 2.5. Every multiple of 6 is also a multiple of 3,
    // so a claimed achievement is always a completed one: number 6 is both, number 3 is completed
    // but unclaimed.
    for (int i = 0; i < 40; ++i) {
        achievements->entries.Set("achievement_" + std::to_string(i),
                                  Achievement{i * 2.5, i % 3 == 0, i % 6 == 0, i % 4});
    }
    document.Write(SaveKeys::AchievementsSaves, achievements);
    document.Write(SaveKeys::Skins, OwnedLevels("skin.line_", 40));
    document.Write(SavesFileNames::PurchasedWeapons, Purchases("weapon_", 12));
    document.Write(SavesFileNames::HealthStat, Purchases("health.10.", 15));
    document.Write(SavesFileNames::DamageStat, Purchases("damage.5.", 15));
    document.Write(SaveKeys::Unlockables, Lists("unlockable", 10));
    document.Write(SaveKeys::PlayerData, Stats(1));
    auto info = std::make_shared<GameInfoSaver::SaveData_v1>();
    info->dataHasBeenRecovered = true;
    document.Write(SaveKeys::GameInfo, info);
    document.Write(SaveKeys::ENG_revives, Stats(2));
    document.Write(SaveKeys::PlayerInfo, Stats(3));
    return document;
}

// Has to run before a document is serialized or read back. Both benchmarks call it so that either
// can run alone under a filter, and the library may enter a benchmark function several times, so
// registration must bear repetition. Achievement and BountyOffer are absent because they occur
// just as parts of registered records.
void RegisterRecords() {
    using Utilities::Saves::RecordTypes;
    Utilities::Saves::RegisterGameRecords();
    RecordTypes::Register<ProgressRecord>();
    RecordTypes::Register<ListsRecord>();
    RecordTypes::Register<LevelsRecord>();
    RecordTypes::Register<AchievementsRecord>();
    RecordTypes::Register<StatsRecord>();
    RecordTypes::Register<BountyRecord>();
}

void BM_SaveDocument_WriteThenRead(benchmark::State& state) {
    RegisterRecords();
    // Built once, outside the loop, so the cost of making the records is not timed.
    const BigJSONBase document = MakeDocument();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = JSONStringSerializer::Serialize(document);
        auto read = JSONStringSerializer::Deserialize<BigJSONBase>(text);
        // Keeps the compiler from dropping the read because nothing uses its result. The
        // destruction of text and read falls inside the timed loop, here as in the other
        // benchmark.
        benchmark::DoNotOptimize(read);
        bytes = text.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveDocument_WriteThenRead);

void BM_NlohmannJson_DumpThenParse(benchmark::State& state) {
    RegisterRecords();
    // The content comes from the game's own text, so both sides work on the same data; this
    // preparation is not timed.
    const nlohmann::json content = nlohmann::json::parse(JSONStringSerializer::Serialize(MakeDocument()));
    size_t bytes = 0;
    for (auto _ : state) {
        // Without an indent argument dump writes compact text, and this json type keeps object
        // keys sorted. The text can thus differ from the game's in order and length, which is why
        // each benchmark reports its own byte count.
        const std::string text = content.dump();
        auto read = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(read);
        bytes = text.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_NlohmannJson_DumpThenParse);

// Prints the runs as usual, then the time of ours over nlohmann-json's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Collects the times as results arrive, then lets the base class print its table.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregates such as mean and median are skipped, and so are runs without iterations,
            // which would divide by zero.
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                // The accumulated time is in seconds for the whole run, so 0.5 s over 1000
                // iterations is stored as 0.0005. A repeated run of the same name replaces the
                // earlier one.
                times_[run.benchmark_name()] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // The names must match the registered functions exactly. After a rename, or when a filter
        // leaves one of the two out, the lookup misses and no ratio is printed.
        const auto ours = times_.find("BM_SaveDocument_WriteThenRead");
        const auto theirs = times_.find("BM_NlohmannJson_DumpThenParse");
        if (ours == times_.end() || theirs == times_.end()) return;
        // Below 1 the game's serializer took less time: 0.0002 s against 0.0004 s prints 0.500
        // (200.0 us / 400.0 us).
        std::printf("save document write+read / nlohmann-json dump+parse: %.3f (%.1f us / %.1f us)\n",
                    ours->second / theirs->second, ours->second * 1e6, theirs->second * 1e6);
    }

private:
    // Seconds per iteration, keyed by the full benchmark name; filled by ReportRuns and read in
    // Finalize.
    std::map<std::string, double> times_;
};

}  // namespace

// Written out in place of BENCHMARK_MAIN so that RatioReporter can be passed in. Initialize
// removes the flags it knows from argv, so what is left over is an unknown argument and ends the
// program with 1.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

// A headless duel between two standard enemy brains with bullets in flight, both characters animated
// as in play (weapons in the hands, aim, facing, the hop poses): the game-logic time of a frame (mean
// and worst) and how many times faster than real time the fight runs, per weapon. Beside it, Box2D
// alone steps a bare copy of the same world (the same bodies, fixtures and bullets, nothing of ours),
// copied afresh every half second of fight: box2d_step_us is that step, frame_per_box2d_step the
// ratio of the two. Both
// characters are made invincible once the pools are warm, so every measured frame is a frame of fight.
// Allocations are counted over the measured frames (reloads and hops start timed routines, which
// allocate) and, separately, inside the shots themselves: once the pools are warm a shot allocates
// nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <new>
#include <vector>

#include "GameMain.h"
#include "combat/PlayerController.h"
#include "combat/ai/CharacterAI.h"
#include "combat/bosses/BossAbilityBehaviourTree.h"
#include "combat/bosses/dracula/DraculaBossAI.h"
#include "combat/bosses/machinist/MachinistAI.h"
#include "combat/bosses/pulse/PulseBossAI.h"
#include "combat/bosses/rat/LaserMachine.h"
#include "combat/bosses/rat/RatBossAI.h"
#include "combat/bosses/scientist/ScientistBossAI.h"
#include "combat/bosses/zevide/PsychoBossAI.h"
#include "combat/bullets/BulletSuperBase.h"
#include "combat/weapons/WeaponBase.h"
#include "devtools/Duel.h"
#include "devtools/DuelReferee.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/Box2DReferenceWorld.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<uint64_t> allocations{0};

void* Allocate(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr double kFrameTime = 1.0 / 60.0;

// Seconds of this thread's own processor time: a shared, busy machine preempting the run does not
// count into a frame or a step.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
constexpr std::array<const char*, 4> kWeapons = {"Pistol", "Rifle", "Shotgun", "Bazooka"};

int BulletsInFlight() {
    return static_cast<int>(engine::Engine::FindObjectsOfType<BulletSuperBase>().size());
}

// A duel of two invincible characters armed with `weapon`, past the countdown and a few seconds of
// fight, so that every pool has been used.
devtools::DuelReferee& WarmDuel(const char* weapon) {
    game::RegisterContent();
    devtools::DuelConfig config;
    config.seed = 1;
    config.weapons = {weapon, weapon};
    config.timeLimit = 1e9f;
    engine::Ref<devtools::DuelReferee> referee = &devtools::Duel::Build(config);
    while (!referee->FightStarted())
        engine::Engine::Frame(kFrameTime);
    for (auto side : {devtools::DuelSide::Left, devtools::DuelSide::Right})
        referee->Character(side)->Invincible = true;
    for (int i = 0; i < 300; ++i)
        engine::Engine::Frame(kFrameTime);
    return *referee;
}

// One timed game frame beside one step of a bare Box2D copy of the same world, with the sums the
// frame benchmarks report. Allocations are counted inside the game frame only.
struct TimedFrames {
    double total = 0.0, worst = 0.0, box2d = 0.0;
    int64_t frames = 0, box2dSteps = 0;
    engine::Box2DReferenceWorld reference;
    float step = engine::Time::FixedDeltaTime();

    void Frame(benchmark::State& state) {
        const double start = ThreadSeconds();
        engine::Engine::Frame(kFrameTime);
        const double seconds = ThreadSeconds() - start;
        state.SetIterationTime(seconds);
        total += seconds;
        worst = std::max(worst, seconds);
        counting = false;
        if (frames % 30 == 0) {
            reference.CopyGameWorld();
            reference.Step(step);  // the copy's first step finds its contacts: not timed
        } else {
            const double b2start = ThreadSeconds();
            reference.Step(step);
            box2d += ThreadSeconds() - b2start;
            ++box2dSteps;
        }
        ++frames;
    }
    double Mean() const { return total / static_cast<double>(frames); }
    void Report(benchmark::State& state) const {
        const double mean = Mean();
        const double box2dMean = box2dSteps ? box2d / static_cast<double>(box2dSteps) : 0.0;
        state.counters["mean_us"] = mean * 1e6;
        state.counters["worst_us"] = worst * 1e6;
        state.counters["box2d_step_us"] = box2dMean * 1e6;
        state.counters["frame_per_box2d_step"] = box2dMean > 0.0 ? mean / box2dMean : 0.0;
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    }
};

void BM_DuelFrame(benchmark::State& state) {
    const char* weapon = kWeapons[static_cast<size_t>(state.range(0))];
    devtools::DuelReferee& referee = WarmDuel(weapon);
    uint64_t shots = 0;
    for (auto side : {devtools::DuelSide::Left, devtools::DuelSide::Right}) {
        referee.Character(side)->Weapon()->OnShoot.Subscribe([&shots](int32_t, int32_t) { ++shots; });
    }

    TimedFrames timed;
    int64_t inFlightSamples = 0, inFlight = 0;
    allocations = 0;
    counting = true;
    for (auto _ : state) {
        timed.Frame(state);
        if (timed.frames % 30 == 0) {
            inFlight += BulletsInFlight();
            ++inFlightSamples;
        }
        counting = true;
    }
    counting = false;

    timed.Report(state);
    const double mean = timed.Mean();
    state.counters["x_realtime"] = kFrameTime / mean;
    state.counters["match_60s_s"] = mean * 3600.0;
    state.counters["bullets_in_flight"] =
        inFlightSamples ? static_cast<double>(inFlight) / static_cast<double>(inFlightSamples) : 0.0;
    state.counters["shots"] = static_cast<double>(shots);
    state.SetLabel(weapon);
    engine::Engine::Reset();
}
// 3600 frames: one minute of fight.
BENCHMARK(BM_DuelFrame)->DenseRange(0, 3)->Iterations(3600)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One shot of the left character's weapon at the right one, then a tenth of a second of flight. The
// magazine is kept from running dry, so no reload starts. Returns the allocations inside the shot.
uint64_t ShootOnce(devtools::DuelReferee& referee, bool& fired) {
    PlayerController& shooter = *referee.Character(devtools::DuelSide::Left);
    PlayerController& target = *referee.Character(devtools::DuelSide::Right);
    WeaponBase& gun = *shooter.Weapon();
    gun.currentBullets = gun.InfoBase->capacity;
    gun.lastShootTime = -1e9f;
    const glm::vec2 muzzle(shooter.ShootPosition()->Position());
    const glm::vec2 aim = glm::normalize(glm::vec2(target.Owner().Position()) - muzzle);
    allocations = 0;
    counting = true;
    fired = gun.Shoot(aim);
    counting = false;
    const uint64_t made = allocations;
    for (int i = 0; i < 6; ++i)
        engine::Engine::Frame(kFrameTime);
    return made;
}

// Allocations made inside a shot of a warm weapon (the time is that of a shot and six frames). This
// fire rate keeps more bullets in flight than the duel does, so the pools first grow to it.
void BM_WarmShot(benchmark::State& state) {
    const char* weapon = kWeapons[static_cast<size_t>(state.range(0))];
    devtools::DuelReferee& referee = WarmDuel(weapon);
    // Only these shots: the brains stand still.
    for (auto side : {devtools::DuelSide::Left, devtools::DuelSide::Right}) {
        referee.Character(side)->Owner().GetComponent<CharacterAI>()->SetEnabled(false);
    }
    bool fired = false;
    for (int i = 0; i < 1000; ++i)
        ShootOnce(referee, fired);
    uint64_t shots = 0, inShots = 0;
    for (auto _ : state) {
        inShots += ShootOnce(referee, fired);
        shots += fired ? 1 : 0;
    }
    state.counters["allocs_per_shot"] =
        shots ? static_cast<double>(inShots) / static_cast<double>(shots) : -1.0;
    state.counters["shots"] = static_cast<double>(shots);
    state.SetLabel(weapon);
    engine::Engine::Reset();
}
BENCHMARK(BM_WarmShot)->DenseRange(0, 3)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace

// ---- duels against the bosses ----------------------------------------------------------------------------

namespace {

constexpr std::array<const char*, 6> kBosses = {"zevide",    "dracula", "rat",
                                                "scientist", "pulse",   "machinist"};

std::vector<BossAbilityBehaviourTreeBase*> AbilityTrees(CharacterAI* brain) {
    if (auto* gas = dynamic_cast<PsychoBossAI*>(brain))
        return {gas->defaultGasAI.get(), gas->damageGasAI.get(), gas->enemyGasAI.get()};
    if (auto* dracula = dynamic_cast<DraculaBossAI*>(brain))
        return {dracula->turnOffLightsTree.get(), dracula->teleportTree.get()};
    if (auto* rat = dynamic_cast<RatBossAI*>(brain))
        return {rat->defensiveLaserAI.get(), rat->specialAttackAI.get(), rat->attackAI.get()};
    if (auto* scientist = dynamic_cast<ScientistBossAI*>(brain))
        return {scientist->glueTurretTreeAI.get(), scientist->waterTree.get()};
    if (auto* pulse = dynamic_cast<PulseBossAI*>(brain))
        return {pulse->shieldAI.get(), pulse->changeWeapons.get()};
    if (auto* machinist = dynamic_cast<MachinistAI*>(brain)) return {machinist->speedUpTranAI.get()};
    return {};
}

// A duel against the boss in its own level, past the countdown, the boss below every ability's health
// threshold and both sides then invincible, so that its abilities keep coming; `uses` counts the uses
// completed from the call on. Ten seconds of fight warm the pools.
devtools::DuelReferee& WarmBossDuel(const char* boss, uint64_t& uses) {
    game::RegisterContent();
    devtools::DuelConfig config;
    config.seed = 1;
    config.enemy = boss;
    config.timeLimit = 1e9f;
    engine::Ref<devtools::DuelReferee> referee = &devtools::Duel::Build(config);
    while (!referee->FightStarted())
        engine::Engine::Frame(kFrameTime);
    PlayerController& bossCharacter = *referee->Character(devtools::DuelSide::Right);
    bossCharacter.SetHealth(bossCharacter.BaseHealth * 2 / 5);
    for (auto side : {devtools::DuelSide::Left, devtools::DuelSide::Right})
        referee->Character(side)->Invincible = true;
    for (BossAbilityBehaviourTreeBase* tree :
         AbilityTrees(bossCharacter.Owner().GetComponent<CharacterAI>())) {
        if (tree && tree->AbilityNode()) tree->AbilityNode()->OnSuccess().Subscribe([&uses] { ++uses; });
    }
    for (int i = 0; i < 600; ++i)
        engine::Engine::Frame(kFrameTime);
    return *referee;
}

// The boss duel's frame. As in the duel above, Box2D alone steps a copy of the same world beside it
// (frame_per_box2d_step is the ratio; the goal is at most 1.5), and allocations are counted over the
// measured frames; ability_uses counts the uses completed meanwhile.
void BM_BossDuelFrame(benchmark::State& state) {
    const char* boss = kBosses[static_cast<size_t>(state.range(0))];
    uint64_t uses = 0;
    WarmBossDuel(boss, uses);
    TimedFrames timed;
    uses = 0;
    allocations = 0;
    counting = true;
    for (auto _ : state) {
        timed.Frame(state);
        counting = true;
    }
    counting = false;
    timed.Report(state);
    state.counters["ability_uses"] = static_cast<double>(uses);
    state.SetLabel(boss);
    engine::Engine::Reset();
}
// 3600 frames: one minute of fight.
BENCHMARK(BM_BossDuelFrame)
    ->DenseRange(0, static_cast<int>(kBosses.size()) - 1)
    ->Iterations(3600)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// What the abilities alone allocate: the boss duel with the standard movement and shooting of both
// brains taken out, so that the abilities are all that acts (the boss's ability trees run as in play);
// laser machines are shot down every two seconds, as the player would.
// allocs_per_use is every allocation of the minute over the uses completed in it; the goal is none.
void BM_BossAbilityUses(benchmark::State& state) {
    const char* boss = kBosses[static_cast<size_t>(state.range(0))];
    uint64_t uses = 0;
    devtools::DuelReferee& referee = WarmBossDuel(boss, uses);
    for (auto side : {devtools::DuelSide::Left, devtools::DuelSide::Right}) {
        if (auto* brain = referee.Character(side)->Owner().GetComponent<CharacterAI>()) {
            brain->movementAI.reset();
            brain->shootAI.reset();
        }
    }
    // Every two seconds the player's shots would bring the laser machines down (a machine stands until
    // then, and the boss places no other at its platform).
    int64_t frames = 0;
    auto frame = [&frames] {
        counting = true;
        engine::Engine::Frame(kFrameTime);
        counting = false;
        if (++frames % 120 == 0) {
            for (LaserMachine* machine : engine::Engine::FindObjectsOfType<LaserMachine>())
                machine->TakeDamage(machine->Health());
        }
    };
    // The pools warm again in this rhythm.
    for (int i = 0; i < 1200; ++i)
        frame();
    uses = 0;
    allocations = 0;
    frames = 0;
    for (auto _ : state)
        frame();
    state.counters["ability_uses"] = static_cast<double>(uses);
    state.counters["allocs_per_use"] =
        uses ? static_cast<double>(allocations) / static_cast<double>(uses) : -1.0;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.SetLabel(boss);
    engine::Engine::Reset();
}
BENCHMARK(BM_BossAbilityUses)
    ->DenseRange(0, static_cast<int>(kBosses.size()) - 1)
    ->Iterations(3600)
    ->Unit(benchmark::kMillisecond);

}  // namespace

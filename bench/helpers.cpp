// The amount text that every money, gems and damage label formats, the cost parser, and a pooled
// spawn and despawn (bullets and effects go through it every shot).
#include <benchmark/benchmark.h>

#include "app/CustomMath.h"
#include "app/TemplatePool.h"
#include "platform/core/Engine.h"
#include "platform/core/Templates.h"

namespace {

using Utilities::Math::CustomMath;

void BM_BigToString(benchmark::State& state) {
    mpz_class value;
    mpz_ui_pow_ui(value.get_mpz_t(), 10, static_cast<unsigned long>(state.range(0)));
    value = value * 7 + 12345;
    for (auto _ : state)
        benchmark::DoNotOptimize(CustomMath::BigToString(value));
}
BENCHMARK(BM_BigToString)->Arg(4)->Arg(15)->Arg(180);

void BM_StringToBig(benchmark::State& state) {
    const std::string cost = "250SpD";
    for (auto _ : state)
        benchmark::DoNotOptimize(CustomMath::StringToBig(cost));
}
BENCHMARK(BM_StringToBig);

struct Pellet : engine::Component {};

void BM_TemplatePoolSpawnDespawn(benchmark::State& state) {
    engine::Engine::Reset();
    engine::Templates::Register("Pellet", [](engine::SceneObject& root) { root.AddComponent<Pellet>(); });
    TemplatePool<Pellet> pool("Pellet", 8);
    engine::SceneObject* parent = engine::SceneObject::Create("parent");
    for (auto _ : state)
        pool.Despawn(pool.Spawn(parent));
    pool.Clear();
    engine::Engine::Reset();
    engine::Templates::ClearRegistry();
}
BENCHMARK(BM_TemplatePoolSpawnDespawn);

}  // namespace

// The audio thread's cost of one device buffer, and the cost of a shot's sound on the main thread.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "GameMain.h"
#include "app/audio/AudioMngr.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoftwareMixer.h"
#include "platform/core/Engine.h"
#include "platform/core/Templates.h"

namespace {

engine::AudioClipPtr Tone(float seconds, int rate) {
    std::vector<float> samples(static_cast<size_t>(seconds * static_cast<float>(rate)));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = (i % 50 < 25) ? 0.2f : -0.2f;
    return std::make_shared<const engine::AudioClip>("tone", rate, 1, std::move(samples));
}

// A 1024-frame buffer at 48 kHz with N voices at different pitches (the game has 40 sources).
void MixBuffer(benchmark::State& state) {
    engine::SoftwareMixer mixer;
    const auto clip = Tone(2.0f, 22050);
    for (int i = 0; i < state.range(0); ++i) {
        auto id = mixer.CreateVoice();
        mixer.SetClip(id, clip);
        mixer.SetLoop(id, true);
        mixer.SetPitch(id, 0.8f + 0.01f * static_cast<float>(i));
        mixer.Start(id);
    }
    std::vector<float> out(2 * 1024);
    for (auto _ : state) {
        mixer.Render(out.data(), 1024, 48000);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(MixBuffer)->Arg(10)->Arg(40);

// One-shots on a full effects channel, cutting the oldest each time, with their stop events firing.
void PlayShotSound(benchmark::State& state) {
    game::RegisterContent();
    engine::Engine::Reset();
    engine::Templates::Instantiate(engine::Template("AudioMngr"));
    auto& sfx = Utilities::Audio::AudioMngr::Player(Utilities::Audio::AudioMngr::Type::SFX);
    Utilities::Audio::ClipInfo shot;
    shot.clip = Tone(0.05f, 22050);
    int plays = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sfx.Play(shot));
        if (++plays % 10 == 0) engine::Engine::Frame(0.2);
    }
    engine::Engine::Reset();
}
BENCHMARK(PlayShotSound);

}  // namespace

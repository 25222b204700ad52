#include "platform/audio/AudioSystem.h"

#include "platform/audio/HeadlessAudioOutput.h"

namespace engine {

namespace {

struct State {
    SoftwareMixer mixer;
    HeadlessAudioOutput headless;
    AudioOutput* output = &headless;
};

// Never destroyed: sources still alive while the process exits can release their voices safely.
State& S() {
    static State* state = new State();
    return *state;
}

}  // namespace

SoftwareMixer& AudioSystem::Mixer() {
    State& s = S();
    s.output->CatchUp(s.mixer);
    return s.mixer;
}

SoftwareMixer& AudioSystem::MixerForDevice() {
    return S().mixer;
}

void AudioSystem::SetOutput(AudioOutput* output) {
    State& s = S();
    s.output->CatchUp(s.mixer);
    s.output = output ? output : &s.headless;
    if (!output) s.headless.Restart();
}

bool AudioSystem::Audible() {
    return S().output->Audible();
}

}  // namespace engine

#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Random.h"

namespace soundgen {

enum class Wave { Sine, Square, Saw, Triangle };

// A tiny additive synthesiser for the game's placeholder sounds: tones with a pitch sweep and a
// decaying envelope, and filtered noise bursts, summed into a mono buffer.
class Synth {
public:
    explicit Synth(int sampleRate, uint64_t seed = 1) : rate_(sampleRate), random_(seed) {}
    int SampleRate() const { return rate_; }

    struct Tone {
        double start = 0.0;   // seconds into the buffer
        double length = 0.1;  // seconds until it is cut (with a short fade)
        double from = 440.0;  // Hz at the start
        double to = 440.0;    // Hz at the end (exponential sweep)
        Wave wave = Wave::Sine;
        double amplitude = 0.5;
        double attack = 0.002;  // seconds
        double decay = 0.1;     // seconds for the level to fall to 1/e
    };
    struct Noise {
        double start = 0.0;
        double length = 0.1;
        double amplitude = 0.5;
        double lowpass = 8000.0;  // Hz, one-pole
        double decay = 0.05;
    };

    std::vector<float> Buffer(double seconds) const;
    // Adds the sound; with `wrap`, what runs past the end continues at the start (seamless loops).
    void Add(std::vector<float>& buffer, const Tone& tone, bool wrap = false) const;
    void Add(std::vector<float>& buffer, const Noise& noise, bool wrap = false);
    // Scales the buffer so its loudest sample is `peak`.
    static void Normalise(std::vector<float>& buffer, float peak);

private:
    static double Envelope(double t, double length, double attack, double decay);
    int rate_;
    engine::RandomSource random_;
};

}  // namespace soundgen

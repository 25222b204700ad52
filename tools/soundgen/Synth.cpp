/*
 * Mixes sounds by adding samples into a buffer: the caller takes a silent one from Buffer, passes
 * it to Add once per tone or noise burst, and calls Normalise last, because the sums may go beyond
 * 1. Both forms of Add share Envelope for loudness over time and Index for placement. A tone
 * depends only on its settings, while noise draws from the object's random source, so the order of
 * noise calls affects the result.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

double Sample(Wave wave, double phase) {  // phase in [0, 1)
    switch (wave) {
        case Wave::Sine:
            return std::sin(2.0 * std::numbers::pi * phase);
        case Wave::Square:
            return phase < 0.5 ? 1.0 : -1.0;
        case Wave::Saw:
            return 2.0 * phase - 1.0;
        case Wave::Triangle:
            return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    }
    return 0.0;
}

// Wrapping needs a buffer that is not empty. Without it the index may lie past the end, where Add
// stops.
size_t Index(size_t i, size_t size, bool wrap) {
    return wrap ? i % size : i;
}

}  // namespace

std::vector<float> Synth::Buffer(double seconds) const {
    return std::vector<float>(static_cast<size_t>(std::lround(seconds * rate_)), 0.0f);
}

double Synth::Envelope(double t, double length, double attack, double decay) {
    const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    // With a decay of 0.1, the level at 0.1 seconds is about 0.37.
    const double fall = std::exp(-t / decay);
    const double fade = std::min(1.0, (length - t) / 0.004);  // no click where the sound is cut
    return rise * fall * std::max(0.0, fade);
}

void Synth::Add(std::vector<float>& buffer, const Tone& tone, bool wrap) const {
    const auto first = static_cast<size_t>(std::lround(tone.start * rate_));
    const auto count = static_cast<size_t>(std::lround(tone.length * rate_));
    double phase = 0.0;
    for (size_t n = 0; n < count; ++n) {
        const size_t i = Index(first + n, buffer.size(), wrap);
        if (i >= buffer.size()) break;
        const double t = static_cast<double>(n) / rate_;
        // Equal times give equal pitch ratios: from 400 to 100 Hz the halfway point is 200. Both
        // ends must be above zero.
        const double frequency = tone.from * std::pow(tone.to / tone.from, t / tone.length);
        buffer[i] += static_cast<float>(tone.amplitude * Envelope(t, tone.length, tone.attack, tone.decay) *
                                        Sample(tone.wave, phase));
        // The phase is summed step by step, so a changing frequency bends the wave without jumps.
        phase += frequency / rate_;
        phase -= std::floor(phase);
    }
}

void Synth::Add(std::vector<float>& buffer, const Noise& noise, bool wrap) {
    const auto first = static_cast<size_t>(std::lround(noise.start * rate_));
    const auto count = static_cast<size_t>(std::lround(noise.length * rate_));
    // A higher cutoff brings this closer to 1 and lets more of the raw noise through: 8000 Hz at a
    // rate of 22050 gives about 0.9.
    const double alpha = 1.0 - std::exp(-2.0 * std::numbers::pi * noise.lowpass / rate_);
    double filtered = 0.0;
    for (size_t n = 0; n < count; ++n) {
        const size_t i = Index(first + n, buffer.size(), wrap);
        if (i >= buffer.size()) break;
        const double t = static_cast<double>(n) / rate_;
        filtered += alpha * (random_.NextDouble() * 2.0 - 1.0 - filtered);
        buffer[i] +=
            static_cast<float>(noise.amplitude * Envelope(t, noise.length, 0.0005, noise.decay) * filtered);
    }
}

void Synth::Normalise(std::vector<float>& buffer, float peak) {
    float loudest = 0.0f;
    for (float s : buffer)
        loudest = std::max(loudest, std::abs(s));
    // Silence stays as it is, which also avoids a division by zero.
    if (loudest <= 0.0f) return;
    for (float& s : buffer)
        s *= peak / loudest;
}

}  // namespace soundgen

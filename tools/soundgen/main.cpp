// Makes the game's placeholder sounds (shots, hits, interface clicks, a music loop per world) from
// tones and noise, and writes them as mono 16-bit WAV files under resources/Sounds/.
//     soundgen [RESOURCES_DIR]
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "Synth.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Application.h"
#include "platform/core/Files.h"

namespace {

using soundgen::Synth;
using soundgen::Wave;
// Used both to make the samples and to label the clip in Write. The two must agree, or the sounds
// would play at the wrong speed and pitch.
constexpr int kRate = 22050;

// Twelve semitones double the frequency: from a root of 220, 12 gives 440 and -24 gives 55.
double Note(double root, int semitones) {
    return root * std::pow(2.0, semitones / 12.0);
}

// A noise burst makes the crack and a falling sine the thump, with a quieter, duller noise behind
// them. The decays are fractions of the length, so a longer shot also rings longer. The pistol's
// thump falls from 180 to 63 Hz, and its tail is filtered at 1500 Hz.
std::vector<float> Shot(double thump, double crack, double length, uint64_t seed) {
    Synth s(kRate, seed);
    auto b = s.Buffer(length);
    s.Add(b, Synth::Noise{0.0, length, 1.0, crack, length * 0.18});
    s.Add(b, Synth::Tone{0.0, length, thump, thump * 0.35, Wave::Sine, 0.9, 0.001, length * 0.3});
    s.Add(b, Synth::Noise{0.01, length - 0.01, 0.25, crack * 0.25, length * 0.45});  // the tail
    Synth::Normalise(b, 0.6f);
    return b;
}

// The pitch drops by an octave over the sound, for example from 320 to 160 Hz, under a very short
// burst of noise.
std::vector<float> Hit(double pitch, uint64_t seed) {
    Synth s(kRate, seed);
    auto b = s.Buffer(0.14);
    s.Add(b, Synth::Noise{0.0, 0.14, 0.8, 2500.0, 0.025});
    s.Add(b, Synth::Tone{0.0, 0.14, pitch, pitch * 0.5, Wave::Triangle, 0.8, 0.001, 0.04});
    Synth::Normalise(b, 0.55f);
    return b;
}

std::vector<float> Headshot(double pitch, uint64_t seed) {
    Synth s(kRate, seed);
    auto b = s.Buffer(0.35);
    s.Add(b, Synth::Noise{0.0, 0.1, 0.7, 4000.0, 0.02});
    // The ratios are not all whole numbers, which is what makes the ring sound like metal. A pitch
    // of 1250 gives 1250, 1875 and 3450 Hz, the higher ones quieter.
    for (double partial : {1.0, 1.5, 2.76}) {  // a bright metallic ring over the impact
        s.Add(b, Synth::Tone{0.0, 0.35, pitch * partial, pitch * partial, Wave::Sine, 0.4 / partial, 0.001,
                             0.09});
    }
    Synth::Normalise(b, 0.55f);
    return b;
}

// A hop: a short rising whoosh of air.
std::vector<float> Jump(double pitch, uint64_t seed) {
    Synth s(kRate, seed);
    auto b = s.Buffer(0.16);
    s.Add(b, Synth::Noise{0.0, 0.16, 0.5, 1800.0, 0.06});
    // The tone rises, from 300 to 540 Hz for the first jump, and ends before the noise does, so
    // the sound finishes as air.
    s.Add(b, Synth::Tone{0.0, 0.12, pitch, pitch * 1.8, Wave::Triangle, 0.35, 0.004, 0.05});
    Synth::Normalise(b, 0.35f);
    return b;
}

// Boots on a platform: a dull thud with a little grit.
std::vector<float> Land(double pitch, uint64_t seed) {
    Synth s(kRate, seed);
    auto b = s.Buffer(0.18);
    s.Add(b, Synth::Tone{0.0, 0.18, pitch, pitch * 0.6, Wave::Sine, 0.9, 0.001, 0.05});
    s.Add(b, Synth::Noise{0.0, 0.06, 0.35, 1200.0, 0.02});
    Synth::Normalise(b, 0.45f);
    return b;
}

// Plays the pitches one after the other, each for the given time. The extra 0.02 seconds leave a
// little silence at the end: two notes of 0.035 make a sound of 0.09 seconds. No noise is used, so
// no seed is needed.
std::vector<float> Blips(const std::vector<double>& pitches, double each, Wave wave, float peak) {
    Synth s(kRate);
    auto b = s.Buffer(each * static_cast<double>(pitches.size()) + 0.02);
    for (size_t i = 0; i < pitches.size(); ++i) {
        s.Add(b, Synth::Tone{each * static_cast<double>(i), each, pitches[i], pitches[i], wave, 0.5, 0.002,
                             each * 0.4});
    }
    Synth::Normalise(b, peak);
    return b;
}

// MusicLoop relies on the sizes: the scale must have seven entries, because degrees are split into
// octaves by 7, and four chords are read.
struct World {
    double bpm;
    double root;              // Hz of the key's tonic
    std::vector<int> scale;   // semitones of the seven degrees
    std::vector<int> chords;  // four scale degrees, two beats each
    Wave bass;
    Wave lead;
};

// Eight beats that loop without a seam: every note that rings past the end goes on at the start.
std::vector<float> MusicLoop(const World& w, uint64_t seed) {
    Synth s(kRate, seed);
    // At 120 beats a minute a beat is 0.5 seconds and the loop 4 seconds.
    const double beat = 60.0 / w.bpm;
    auto b = s.Buffer(8 * beat);
    auto degree = [&](int d) {  // semitones of a scale degree, any octave
        // Integer division rounds towards zero, so negative degrees are shifted by 6 to round down
        // instead. Degree -1 gives octave -1 and index 6, in the minor scale 10 - 12 = -2
        // semitones; degree 8 gives octave 1 and index 1, so 14.
        const int octave = d >= 0 ? d / 7 : (d - 6) / 7;
        return w.scale[static_cast<size_t>(d - 7 * octave)] + 12 * octave;
    };
    for (int c = 0; c < 4; ++c) {
        const int d = w.chords[static_cast<size_t>(c)];
        const double at = 2 * c * beat;
        // Taking every other degree keeps the chord inside the scale. In minor, degree 5 gives 8,
        // 12 and 15 semitones.
        const int triad[3] = {degree(d), degree(d + 2), degree(d + 4)};
        for (int t : triad) {
            // The slow attack of 0.15 seconds makes this a soft background under the other parts.
            s.Add(b, Synth::Tone{at, 2 * beat, Note(w.root, t), Note(w.root, t), Wave::Sine, 0.08, 0.15, 1.5},
                  true);
        }
        // The bass plays the chord's first note two octaves down, once per beat. Stopping at 0.9
        // of the beat separates the two notes.
        for (int k = 0; k < 2; ++k) {
            const double f = Note(w.root, triad[0] - 24);
            s.Add(b, Synth::Tone{at + k * beat, 0.9 * beat, f, f, w.bass, 0.3, 0.005, 0.5 * beat}, true);
        }
        // Four half-beat notes climb through the chord to its first note an octave higher. The
        // lead plays them all one octave up.
        const int arp[4] = {triad[0], triad[1], triad[2], triad[0] + 12};
        for (int k = 0; k < 4; ++k) {
            const double f = Note(w.root, arp[k] + 12);
            s.Add(b, Synth::Tone{at + k * beat / 2, beat / 2, f, f, w.lead, 0.07, 0.003, 0.12}, true);
        }
    }
    // A falling low tone marks every second beat, and a short bright noise sits halfway between
    // beats, the last one at 7.5, still inside the loop.
    for (int k = 0; k < 8; ++k) {
        if (k % 2 == 0)
            s.Add(b, Synth::Tone{k * beat, 0.18, 120.0, 45.0, Wave::Sine, 0.5, 0.001, 0.08}, true);
        s.Add(b, Synth::Noise{k * beat + beat / 2, 0.05, 0.12, 9000.0, 0.015}, true);
    }
    Synth::Normalise(b, 0.4f);
    return b;
}

// The path, such as Shots/Pistol, serves as the clip's name and as the place under Sounds, whose
// folders are made if needed. The length is printed from the clip because the samples have been
// moved into it.
void Write(const std::string& root, const std::string& path, std::vector<float> samples) {
    const std::string file = engine::Files::Join(root, "Sounds/" + path + ".wav");
    engine::Files::CreateDirectories(file.substr(0, file.find_last_of('/')));
    const engine::AudioClip clip(path, kRate, 1, std::move(samples));
    engine::Files::WriteAtomic(file, engine::WavFile::Encode(clip));
    std::printf("%-28s %5.2f s\n", path.c_str(), static_cast<double>(clip.Length()));
}

}  // namespace

// The first argument replaces the default resources folder. An exception ends the run with 1, and
// the files written before it stay.
int main(int argc, char** argv) {
    const std::string root = argc > 1 ? argv[1] : engine::Application::ResourcesPath();
    try {
        // The last number of each call is a fixed seed for a Synth of its own, so adding or
        // changing one sound leaves the noise in the others as it was.
        Write(root, "Shots/Pistol", Shot(180.0, 6000.0, 0.25, 11));
        Write(root, "Shots/Rifle", Shot(220.0, 7500.0, 0.2, 12));
        Write(root, "Shots/Shotgun", Shot(110.0, 4000.0, 0.45, 13));
        Write(root, "Shots/Sniper", Shot(90.0, 9000.0, 0.6, 14));
        Write(root, "Hits/Hit01", Hit(320.0, 21));
        Write(root, "Hits/Hit02", Hit(280.0, 22));
        Write(root, "Hits/Hit03", Hit(360.0, 23));
        Write(root, "Hits/Headshot01", Headshot(1250.0, 31));
        Write(root, "Hits/Headshot02", Headshot(1400.0, 32));
        Write(root, "Moves/Jump01", Jump(300.0, 51));
        Write(root, "Moves/Jump02", Jump(340.0, 52));
        Write(root, "Moves/Land01", Land(95.0, 61));
        Write(root, "Moves/Land02", Land(110.0, 62));
        Write(root, "UI/Click", Blips({2000.0}, 0.04, Wave::Sine, 0.5f));
        Write(root, "UI/Select", Blips({1400.0}, 0.05, Wave::Sine, 0.3f));
        Write(root, "UI/Tab", Blips({1500.0, 2000.0}, 0.035, Wave::Triangle, 0.45f));
        Write(root, "UI/Back", Blips({1600.0, 1100.0}, 0.045, Wave::Triangle, 0.45f));
        Write(root, "UI/Error", Blips({180.0, 150.0}, 0.12, Wave::Square, 0.3f));
        Write(root, "UI/Notification", Blips({880.0, 1320.0, 1760.0}, 0.09, Wave::Sine, 0.45f));
        // All three have a minor third and differ by one step: dorian raises the sixth degree from
        // 8 to 9, phrygian lowers the second from 2 to 1.
        const std::vector<int> minor{0, 2, 3, 5, 7, 8, 10}, dorian{0, 2, 3, 5, 7, 9, 10},
            phrygian{0, 1, 3, 5, 7, 8, 10};
        // The tempo alone sets the length: 120, 112 and 132 beats a minute give loops of about
        // 4.00, 4.29 and 3.64 seconds.
        Write(root, "Music/World01",
              MusicLoop({120.0, 220.0, minor, {0, 5, 2, 6}, Wave::Triangle, Wave::Square}, 41));
        Write(root, "Music/World02",
              MusicLoop({112.0, 293.66, dorian, {0, 3, 6, 4}, Wave::Saw, Wave::Triangle}, 42));
        Write(root, "Music/World03",
              MusicLoop({132.0, 164.81, phrygian, {0, 1, 5, 1}, Wave::Saw, Wave::Square}, 43));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}

// Makes the game's placeholder video clips (a duel trailer with its sound track, a gems tutorial and a
// countdown) from flat shapes, and writes them under resources/Videos/.
//     videogen [RESOURCES_DIR]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Canvas.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Application.h"
#include "platform/core/Files.h"
#include "platform/video/VideoClipFile.h"

namespace {

using videogen::Canvas;
constexpr int kWidth = 256, kHeight = 144;
constexpr double kPi = 3.14159265358979;

// A null `sound` means a silent clip: only the .tvc is written, and the encoder is told there is
// no track.
void Write(const std::string& root, const std::string& name, const Canvas& canvas, int frameRate,
           const std::vector<float>* sound) {
    const engine::VideoClip clip = canvas.Clip(name, frameRate);
    const std::string file = engine::Files::Join(root, fmt::format("Videos/{}.tvc", name));
    const std::string bytes = engine::VideoClipFile::Encode(clip, sound != nullptr);
    engine::Files::WriteAtomic(file, bytes);
    std::printf("%s: %zu bytes, %llu frames\n", file.c_str(), bytes.size(),
                static_cast<unsigned long long>(clip.FrameCount()));
    if (!sound) return;
    // The 8000 has to match the rate DuelTrailer fills its samples at, or the track would run at
    // another speed than the picture.
    const engine::AudioClip track(name, 8000, 1, *sound);
    const std::string wav = engine::Files::Join(root, fmt::format("Videos/{}.wav", name));
    engine::Files::WriteAtomic(wav, engine::WavFile::Encode(track));
    std::printf("%s\n", wav.c_str());
}

// The arena at night: sky, stars, moon, ground and the two stacks of platforms.
void Arena(Canvas& c) {
    c.Clear("#141c2b");
    // Star places depend on i alone, so they stay still from frame to frame; star 1 is at x 110, y
    // 4 + 68 = 72.
    for (int i = 0; i < 28; ++i)
        c.Rect((i * 97 + 13) % kWidth, 4 + (i * 61 + i * i * 7) % 84, 1, 1, "#c9d4e8");
    c.Circle(70, 52, 8, "#e8e2c8");
    // Both big circles are centred below the picture and rely on clipping: only their tops, from y
    // 110 down, show as hills behind the ground.
    c.Circle(40, 190, 80, "#223047");
    c.Circle(200, 200, 90, "#1a2538");
    c.Rect(0, 132, kWidth, 12, "#2e2a24");
    for (int level = 0; level < 3; ++level) {
        // Platform tops are at y 112, 82 and 52. Feet uses the same 112 - level * 30, and the
        // stacks are centred on x 40 and 216, where DuelTrailer puts the duelists, so these change
        // together.
        c.Rect(22, 112 - level * 30, 36, 4, "#6b7a8f");
        c.Rect(198, 112 - level * 30, 36, 4, "#6b7a8f");
    }
}

// A duelist standing on a platform top at `feet`.
void Duelist(Canvas& c, int x, int feet, const char* body, bool flash, bool facingRight) {
    c.Rect(x - 4, feet - 14, 8, 14, body);
    c.Circle(x, feet - 18, 4, flash ? "#ffffff" : "#e8c8a0");
    c.Rect(facingRight ? x + 3 : x - 11, feet - 11, 8, 2, "#3a3a3a");
}

// Where a hopping duelist stands at time t: on platform (t-th second's) with a parabolic hop between.
int Feet(double t, const int (&levels)[5]) {
    // Holding the index at 4 keeps later times inside the array; the last platform is then its own
    // target.
    const int second = std::min(static_cast<int>(t), 4);
    const double into = t - second;
    const int from = 112 - levels[second] * 30, to = 112 - levels[std::min(second + 1, 4)] * 30;
    if (into < 0.7) return from;
    const double k = (into - 0.7) / 0.3;
    // The sine is zero at both ends of the hop, so it joins the standing positions without a jump.
    // Going from level 0 to 1 at t = 0.85, k is 0.5 and the feet are at 97 - 14 = 83.
    return static_cast<int>(std::lround(from + (to - from) * k - 14 * std::sin(k * kPi)));
}

void DuelTrailer(const std::string& root) {
    constexpr int kRate = 12, kFrames = 48;
    Canvas c(kWidth, kHeight);
    // The clip lasts four seconds, but the fifth entry is needed: the hop in the last second lands
    // on it, and the right duelist runs half a second ahead, reaching t of about 4.4.
    const int left[5] = {0, 1, 2, 1, 0}, right[5] = {1, 0, 1, 2, 2};
    std::vector<double> shots;
    for (int f = 0; f < kFrames; ++f) {
        const double t = static_cast<double>(f) / kRate;
        Arena(c);
        const int lf = Feet(t, left), rf = Feet(t + 0.5, right);
        // A shot every 0.75 s from the left duelist, crossing in half a second.
        const double since = std::fmod(t, 0.75);
        const int shot = static_cast<int>(t / 0.75);
        // The opening shot has no earlier one before it, so `shot > 0` keeps the clip from
        // starting on a flash.
        const bool flash = since < 1.0 / kRate && shot > 0;
        if (since < 0.5) {
            // Starts at the tip of the left duelist's gun, x 50, and is at 120 after a quarter of
            // a second.
            const int bx = 50 + static_cast<int>(since / 0.5 * 140);
            c.Rect(bx, lf - 11, 5, 2, "#ffd040");
        }
        Duelist(c, 40, lf, "#e0a030", false, true);
        Duelist(c, 216, rf, "#d0504a", flash, false);
        if (t < 1.5) c.Text("TUSKVALE", 128, 14, 3, "#e8eef4");
        if (f % 9 == 0) shots.push_back(t);
        c.EndFrame();
    }
    // The sound track: a low pulse on every beat and a blip for each shot.
    const int rate = 8000;
    // Multiplied before dividing, all in integers: 8000 * 48 / 12 = 32000 samples, the four
    // seconds of the picture.
    std::vector<float> sound(static_cast<size_t>(rate * kFrames / kRate), 0.0f);
    for (size_t i = 0; i < sound.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double beat = std::fmod(t, 0.5);
        const double note = (static_cast<int>(t / 0.5) % 4 == 3) ? 98.0 : 73.4;
        // Each pulse fades to about a twentieth by the next beat, and every fourth beat takes the
        // higher note. With the blip's 0.25 the sum stays within 0.6, so it can't leave the -1 to
        // 1 range.
        sound[i] += static_cast<float>(0.35 * std::sin(2 * kPi * note * t) * std::exp(-beat * 6.0));
        const double shot = std::fmod(t, 0.75);
        // Silent for the opening shot, as the flash is also left out for it.
        if (t >= 0.75)
            sound[i] += static_cast<float>(0.25 * std::sin(2 * kPi * (900 - 600 * shot) * t) *
                                           std::exp(-shot * 30.0));
    }
    Write(root, "DuelTrailer", c, kRate, &sound);
}

void GemsTutorial(const std::string& root) {
    constexpr int kRate = 12, kFrames = 36;
    Canvas c(kWidth, kHeight);
    const char* colours[] = {"#4a8ad0", "#5ab06a", "#d0504a", "#a070d0"};
    for (int f = 0; f < kFrames; ++f) {
        const double t = static_cast<double>(f) / kRate;
        c.Clear("#2d4058");
        c.Text("GEMS", 128, 12, 3, "#e0a030");
        for (int slot = 0; slot < 4; ++slot) {
            const int x = 50 + slot * 52;
            c.Rect(x - 16, 92, 32, 32, "#15202b");
            // Gem `slot` falls from the top during its own 0.6 s, then rests in its slot.
            const double start = 0.3 + slot * 0.6;
            // The clamp holds a landed gem at k = 1. The last gem starts at 2.1 s and lands at 2.7
            // s, just inside the three-second clip, so a longer fall or a later start needs more
            // frames.
            const double k = std::clamp((t - start) / 0.6, 0.0, 1.0);
            // Without this a waiting gem would hang at y 40, since its k is clamped to 0.
            if (t < start) continue;
            // Squaring k makes the fall speed up: halfway through its time the gem is only at 40 +
            // 17 = 57. It rests at 108, the middle of the slot drawn from 92 to 124.
            const int y = static_cast<int>(std::lround(40 + (108 - 40) * k * k));
            c.Circle(x, y, 9, colours[slot]);
            c.Rect(x - 3, y - 5, 3, 3, "#e8eef4");
        }
        c.EndFrame();
    }
    Write(root, "GemsTutorial", c, kRate, nullptr);
}

void Countdown(const std::string& root) {
    constexpr int kRate = 10, kFrames = 40;
    Canvas c(kWidth, kHeight);
    const char* words[] = {"3", "2", "1", "GO"};
    for (int f = 0; f < kFrames; ++f) {
        // Indexes `words`, so kFrames may not exceed four seconds' worth, 40 frames at this rate.
        const int second = f / kRate;
        const double into = static_cast<double>(f % kRate) / kRate;
        c.Clear("#101820");
        // The ring shrinks from 60 to 33 within each second, then springs back as the next word
        // appears.
        const int ring = static_cast<int>(std::lround(60 - 30 * into));
        c.Circle(128, 72, ring, second == 3 ? "#5ab06a" : "#e0a030");
        // Painting the background colour over the disc leaves a ring 5 pixels wide; the word must
        // come after it or it would be covered.
        c.Circle(128, 72, ring - 5, "#101820");
        c.Text(words[second], 128, 55, 7, "#e8eef4");
        c.EndFrame();
    }
    Write(root, "Countdown", c, kRate, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::string root = argc > 1 ? argv[1] : engine::Application::ResourcesPath();
        // Made before any clip is written, as all of them go into this directory.
        engine::Files::CreateDirectories(engine::Files::Join(root, "Videos"));
        DuelTrailer(root);
        GemsTutorial(root);
        Countdown(root);
    } catch (const std::exception& e) {
        // A failure ends the run at that clip; those written before it stay on disk.
        std::fprintf(stderr, "videogen: %s\n", e.what());
        return 1;
    }
    return 0;
}

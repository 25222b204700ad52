/*
 * Plays a clip through SDL's disk audio driver and looks for it in the raw file the driver writes,
 * which tests the way from an audio source to the device without a sound card. The environment
 * variables pick the drivers, so they are set before the back end starts. The file is read while
 * the sound plays and once more after the back end is gone.
 */
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Files.h"
#include "platform/core/SceneObject.h"
#include "platform/sdl/SdlBackend.h"
#include "support/EngineTest.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    // Empty means the variable was not set before; the destructor then removes it instead of
    // leaving an empty text behind.
    std::optional<std::string> old_;
};

// The loudest sample of SDL's raw output (stereo float).
float Loudest(const std::string& file) {
    // The driver may not have created the file yet; that counts as silence, so the waiting loop
    // goes on.
    if (!engine::Files::Exists(file)) return 0.0f;
    const std::string bytes = engine::Files::ReadAll(file);
    float loudest = 0.0f;
    // A sample cut off at the end of the file is left out: 10 bytes give two samples.
    for (size_t at = 0; at + sizeof(float) <= bytes.size(); at += sizeof(float)) {
        float sample;
        std::memcpy(&sample, bytes.data() + at, sizeof sample);
        loudest = std::max(loudest, std::abs(sample));
    }
    return loudest;
}

class SdlAudioTest : public testsupport::EngineTest {};

TEST_F(SdlAudioTest, TheDesktopBackEndPlaysThroughTheSoundCard) {
    const std::string out = DataDir() + "/sound.raw";
    ScopedEnv video("SDL_VIDEODRIVER", "dummy");
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", out);
    {
        // The inner scope ends the back end before the last checks, while the variables still
        // hold.
        engine::SdlBackend backend({320, 240, "sound test"});
        ASSERT_TRUE(engine::AudioSystem::Audible()) << "the disk driver did not open";
        auto* source = engine::SceneObject::Create("speaker")->AddComponent<engine::AudioSource>();
        source->SetClip(engine::AudioClips::Load("Sounds/Shots/Pistol"));
        source->Play();
        // The driver writes at the pace of real time; wait for the shot to come out.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Ends at the first loud sample or at the deadline, so a silent run fails below instead of
        // hanging.
        while (Loudest(out) < 0.1f && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    EXPECT_FALSE(engine::AudioSystem::Audible()) << "closing the back end closes the device";
    EXPECT_GT(Loudest(out), 0.1f);
}

}  // namespace

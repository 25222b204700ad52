/*
 * Tests the clip file format, the loading of clips by resource path, and the player that shows
 * them. The format tests encode a small clip made in memory, decode it again, and damage single
 * places of the encoded bytes to provoke each error message. The player tests use clips whose
 * frames can be told apart and advance the engine's clock by whole frames, 60 to the second, so
 * the picture due at any moment can be calculated. Sound is checked through the AudioSource on the
 * player's own object.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Files.h"
#include "platform/core/SceneObject.h"
#include "platform/render/NullRenderer.h"
#include "platform/video/VideoClipFile.h"
#include "platform/video/VideoClips.h"
#include "platform/video/VideoPlayer.h"
#include "support/EngineTest.h"
#include "support/VideoClips.h"

using engine::VideoClip;
using engine::VideoClipFile;
using engine::VideoError;
using engine::VideoPlayer;

namespace {

class VideoPlayerTest : public testsupport::EngineTest {
protected:
    VideoPlayer* MakePlayer(engine::VideoClipPtr clip) {
        auto* player = engine::SceneObject::Create("Video")->AddComponent<VideoPlayer>();
        player->SetClip(std::move(clip));
        return player;
    }
};

// A clip in which only a corner moves keeps the rest of each frame from the one before.
engine::VideoClipPtr MovingDot() {
    std::vector<VideoClip::Rgba> palette = {{0, 0, 0, 255}, {255, 200, 0, 255}};
    std::vector<std::vector<uint8_t>> frames;
    for (int f = 0; f < 6; ++f) {
        std::vector<uint8_t> picture(32 * 16, 0);
        // Frame f lights pixel f alone, so from one frame to the next two pixels change: the old
        // dot goes dark and the new one lights up.
        picture[static_cast<size_t>(f)] = 1;
        frames.push_back(std::move(picture));
    }
    return std::make_shared<const VideoClip>("Dot", 32, 16, 12, std::move(palette), std::move(frames),
                                             nullptr);
}

// Stored whole, the pictures would take 6 * 512 = 3072 bytes, so a size under 200 shows that
// unchanged pixels are skipped. Decoding must still give back complete pictures, which the
// comparison of indices checks.
TEST(VideoClipFileTest, RoundTripsAndKeepsUnchangedPixels) {
    const engine::VideoClipPtr clip = MovingDot();
    const std::string bytes = VideoClipFile::Encode(*clip, false);
    EXPECT_LT(bytes.size(), 200u) << "six frames of 512 pixels, most of them kept";
    bool asked = false;
    const engine::VideoClipPtr back = VideoClipFile::Decode(bytes, "Dot", [&] {
        asked = true;
        return engine::AudioClipPtr();
    });
    EXPECT_FALSE(asked) << "no sound track flagged";
    ASSERT_EQ(back->FrameCount(), 6u);
    EXPECT_EQ(back->FrameRate(), 12);
    EXPECT_EQ(back->Palette(), clip->Palette());
    for (uint64_t f = 0; f < 6; ++f)
        EXPECT_EQ(back->Indices(f), clip->Indices(f)) << f;
    // The clip has no sound of its own; the flag passed to Encode is enough to make Decode call
    // back, and a null answer is accepted. `asked` is still false from the first decode.
    VideoClipFile::Decode(VideoClipFile::Encode(*clip, true), "Dot", [&] {
        asked = true;
        return engine::AudioClipPtr();
    });
    EXPECT_TRUE(asked) << "the flag asks for the sound track";
}

TEST(VideoClipFileTest, MalformedFilesFailNamingTheFile) {
    const std::string good = VideoClipFile::Encode(*MovingDot(), false);
    // This comes to 27: a 4-byte tag, then the fixed fields, two palette colours of 4 bytes, and
    // the 4-byte size of the first frame. A run starts here with its length, and the byte after it
    // holds the colour index or the mark for kept pixels. Any change to the layout moves this
    // offset.
    const size_t firstRuns = 4 + 2 * 4 + 1 + 2 + 2 * 4 + 4;  // header, palette, the first frame's size
    // Overwrites bytes in place without changing the length, so whatever follows stays where the
    // decoder expects it and the case fails for its own reason.
    auto with = [&](size_t at, std::string_view bytes) {
        std::string b = good;
        b.replace(at, bytes.size(), bytes);
        return b;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Values with a zero byte are built with an explicit length, since a plain literal would end
    // at the zero. Colour 7 is too high for a palette of two, and a longer first run pushes the
    // frame's total past its 512 pixels.
    const std::vector<Case> cases = {
        {"not a video clip", with(0, "TVC2")},
        {"the file ends early", good.substr(0, good.size() - 1)},
        {"bytes follow the last frame", good + "x"},
        {"the frame rate is out of range", with(8, std::string("\0\0", 2))},
        {"the width is out of range", with(4, std::string("\0\x08", 2))},
        {"the first frame keeps pixels of no frame", with(firstRuns + 1, "\xff")},
        {"frame 0 uses a colour past the palette", with(firstRuns + 1, "\x07")},
        {"frame 0 runs past the picture", with(firstRuns, "\xff")},
    };
    for (const Case& c : cases) {
        try {
            VideoClipFile::Decode(c.bytes, "Videos/Broken.tvc", {});
            // Reached when Decode returns normally, which is a failure for these inputs. The whole
            // message is compared, so both the file name and the reason have to match.
            ADD_FAILURE() << c.what << ": read";
        } catch (const VideoError& e) {
            EXPECT_EQ(std::string(e.what()), fmt::format("Videos/Broken.tvc: {}", c.what));
        }
    }
}

// Every clip the game ships reads, its sound track included.
TEST(VideoClipFileTest, ShippedClipsLoad) {
    engine::Application::SetResourcesPath(TUSKVALE_RESOURCES_DIR);
    int clips = 0;
    for (const std::string& file :
         engine::Files::List(engine::Files::Join(TUSKVALE_RESOURCES_DIR, "Videos"), false, ".tvc")) {
        // Load takes a path relative to the resources folder and without the extension, so the
        // listed file name is cut down to its stem.
        const std::string name = std::filesystem::path(file).stem().string();
        const std::string path = fmt::format("Videos/{}", name);
        const engine::VideoClipPtr clip = engine::VideoClips::Load(path);
        EXPECT_GT(clip->Length(), 1.0) << path;
        EXPECT_EQ(engine::VideoClips::Load(path), clip) << "shared while held";
        ++clips;
    }
    // Without a minimum count, an empty folder would pass the loop above unnoticed.
    EXPECT_GE(clips, 2);
    EXPECT_THROW(engine::VideoClips::Load("Videos/Missing"), VideoError);
}

// At 10 pictures a second each one lasts 6 engine frames. After 12 frames picture 2 is due, and a
// 13th is still within it, so the version stays the same. The 60 frames after the pause run far
// past the 0.6 s, where the player stops on the last index, 5, with its time at the full length.
TEST_F(VideoPlayerTest, PlaysFramesOnTheClockAndStopsOnTheLastFrame) {
    VideoPlayer* player = MakePlayer(testsupport::CountingClip(6, 10));  // 0.6 s
    int notices = 0;
    player->loopPointReached.Subscribe(*player, [&](VideoPlayer&) { ++notices; });
    EXPECT_EQ(player->Frame(), 0);
    EXPECT_EQ(player->Picture().size(), 4u * 2u * 4u);
    player->Play();
    Frames(12);  // 0.2 s
    EXPECT_EQ(player->Frame(), 2);
    EXPECT_EQ(player->Picture()[0], 2) << "the picture is the frame's colour";
    const uint64_t version = player->PictureVersion();
    Frames(1);
    EXPECT_EQ(player->PictureVersion(), version) << "the same frame is not painted again";
    player->Pause();
    Frames(30);
    EXPECT_EQ(player->Frame(), 2);
    player->Play();
    Frames(60);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Frame(), 5);
    EXPECT_DOUBLE_EQ(player->Time(), player->Length());
    // The notice is also given when the clip ends without looping.
    EXPECT_EQ(notices, 1);
    player->Play();  // from the start again
    EXPECT_EQ(player->Frame(), 0);
    player->SetClip(nullptr);
    // Without a clip the frame is -1, which cannot be mistaken for the first picture, 0.
    EXPECT_EQ(player->Frame(), -1);
    EXPECT_TRUE(player->Picture().empty());
}

// The time past the end carries over into the next round: 1.1 s - 0.6 s = 0.5 s, which is picture
// 5. After 126 frames, or 2.1 s, the end has been passed at 0.6, 1.2 and 1.8 s, hence three
// notices.
TEST_F(VideoPlayerTest, LoopingStartsOverWithANoticeEachTime) {
    VideoPlayer* player = MakePlayer(testsupport::CountingClip(6, 10));
    player->isLooping = true;
    int notices = 0;
    player->loopPointReached.Subscribe(*player, [&](VideoPlayer&) { ++notices; });
    player->Play();
    Frames(60 + 6);  // 1.1 s: past the end once
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(player->Frame(), 5) << "0.5 s into the second round";
    Frames(60);
    EXPECT_EQ(notices, 3);
}

// Frames are held to 0 through 5, so 6, the count itself, already falls back to 5. Times are held
// to 0 through 0.6, and the full length is allowed.
TEST_F(VideoPlayerTest, SeekingStaysWithinTheClip) {
    VideoPlayer* player = MakePlayer(testsupport::CountingClip(6, 10));
    struct Case {
        int64_t frame;
        int64_t shown;
    };
    for (Case c : {Case{3, 3}, Case{-4, 0}, Case{6, 5}, Case{60, 5}}) {
        player->SetFrame(c.frame);
        EXPECT_EQ(player->Frame(), c.shown) << c.frame;
    }
    player->SetTime(-1.0);
    EXPECT_EQ(player->Time(), 0.0);
    player->SetTime(9.0);
    EXPECT_DOUBLE_EQ(player->Time(), 0.6);
}

TEST_F(VideoPlayerTest, SoundTrackGoesPastTheMixerAtTheDirectVolume) {
    // 8000 samples at 8000 per second last one second, as long as the ten pictures at ten per
    // second.
    auto sound = std::make_shared<const engine::AudioClip>("Tone", 8000, 1, std::vector<float>(8000, 0.1f));
    VideoPlayer* player = MakePlayer(testsupport::CountingClip(10, 10, sound));
    player->SetDirectAudioVolume(0, 0.3f);
    // The clip has one sound track, so a volume for index 1 is dropped and reads back as 0 below.
    player->SetDirectAudioVolume(1, 0.9f);  // no second track
    player->Play();
    auto* source = player->Owner().GetComponent<engine::AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), sound);
    EXPECT_FLOAT_EQ(source->Volume(), 0.3f);
    // With no mixer group the sound does not pass through the mixer, so the direct volume is what
    // the source itself carries.
    EXPECT_FALSE(source->OutputAudioMixerGroup());
    EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(1), 0.0f);
    player->Pause();
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace

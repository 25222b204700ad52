/*
 * Checks the WAV reader and writer against small files put together in memory. The helpers write
 * the numbers, the chunks and the RIFF frame around them, so a case can change one field and leave
 * the rest valid. Decoding must give samples between -1 and 1 or fail with an error that names the
 * file, and encoding must survive a round trip. The last test checks that the fuzzer's seed files
 * cover the sample formats.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/WavFile.h"
#include "platform/core/Files.h"

namespace {

using engine::AudioError;
using engine::WavFile;

// WAV numbers are stored low byte first: 8000, or 0x1F40, becomes 40 1F 00 00.
void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s.push_back(static_cast<char>(v >> (8 * i)));
}
void Put16(std::string& s, uint16_t v) {
    s.push_back(static_cast<char>(v));
    s.push_back(static_cast<char>(v >> 8));
}
std::string Chunk(const std::string& id, const std::string& body) {
    std::string c = id;
    Put32(c, static_cast<uint32_t>(body.size()));
    c += body;
    // Chunks start at even offsets. The padding byte is not counted in the size, so "abc" is
    // stored with size 3 and takes four bytes.
    if (body.size() % 2) c.push_back('\0');
    return c;
}
std::string Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, bool extensible = false) {
    std::string f;
    Put16(f, extensible ? 0xFFFE : tag);
    Put16(f, channels);
    Put32(f, rate);
    // Bytes per second, then bytes per frame: 16-bit stereo at 8000 Hz gives 32000 and 4.
    Put32(f, rate * channels * bits / 8);
    Put16(f, static_cast<uint16_t>(channels * bits / 8));
    Put16(f, bits);
    if (extensible) {
        // The size of the extension: two bytes of valid bits, four of channel mask and sixteen of
        // sub-format.
        Put16(f, 22);
        Put16(f, bits);
        Put32(f, 0);
        Put16(f, tag);  // the sub-format GUID starts with the format tag
        // Filler for the rest of the GUID, so the reader has to accept the format by its tag
        // alone.
        f += std::string(14, '\x01');
    }
    return Chunk("fmt ", f);
}
std::string Riff(const std::string& chunks) {
    std::string r = "RIFF";
    // The size leaves out the first eight bytes but counts the four of "WAVE".
    Put32(r, static_cast<uint32_t>(4 + chunks.size()));
    return r + "WAVE" + chunks;
}

TEST(WavFile, DecodesEverySupportedSampleFormat) {
    // The data strings are given with their lengths because a zero byte would otherwise end them.
    // 8-bit samples are unsigned around 0x80, so 0xff becomes 127/128; the wider integers are
    // signed, so the 16-bit 0x4000 is 16384/32768, or 0.5.
    const struct {
        const char* what;
        std::string file;
        int channels;
        std::vector<float> samples;
    } cases[] = {
        {"8-bit",
         Riff(Fmt(1, 1, 8000, 8) + Chunk("data", std::string("\x80\xff\x00", 3))),
         1,
         {0.0f, 127 / 128.0f, -1.0f}},
        {"16-bit",
         Riff(Fmt(1, 1, 8000, 16) + Chunk("data", std::string("\x00\x40\x00\x80", 4))),
         1,
         {0.5f, -1.0f}},
        {"24-bit", Riff(Fmt(1, 1, 8000, 24) + Chunk("data", std::string("\x00\x00\xc0", 3))), 1, {-0.5f}},
        {"32-bit", Riff(Fmt(1, 1, 8000, 32) + Chunk("data", std::string("\x00\x00\x00\x40", 4))), 1, {0.5f}},
        {"float", Riff(Fmt(3, 1, 8000, 32) + Chunk("data", std::string("\x00\x00\x80\x3e", 4))), 1, {0.25f}},
        {"stereo",
         Riff(Fmt(1, 2, 8000, 16) + Chunk("data", std::string("\x00\x40\x00\xc0", 4))),
         2,
         {0.5f, -0.5f}},
        {"extensible",
         Riff(Fmt(1, 1, 8000, 16, true) + Chunk("data", std::string("\x00\x20", 2))),
         1,
         {0.25f}},
        // An odd-sized chunk before the data is padded to an even size.
        {"padding",
         Riff(Fmt(1, 1, 8000, 16) + Chunk("LIST", "abc") + Chunk("data", std::string("\x00\x40", 2))),
         1,
         {0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto clip = WavFile::Decode(c.file, "t.wav");
        EXPECT_EQ(clip->SampleRate(), 8000);
        EXPECT_EQ(clip->Channels(), c.channels);
        // Must hold before the loop, which indexes both lists by the expected length.
        ASSERT_EQ(clip->Samples().size(), c.samples.size());
        for (size_t i = 0; i < c.samples.size(); ++i)
            EXPECT_NEAR(clip->Samples()[i], c.samples[i], 1e-6f);
    }
}

TEST(WavFile, RefusesWhatItCannotPlayNamingTheFile) {
    const std::string data = Chunk("data", std::string(4, '\0'));
    std::string cut = Riff(Fmt(1, 1, 8000, 16) + data);
    // The data chunk still claims four bytes, but only two are left.
    cut.resize(cut.size() - 2);
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"empty", ""},
        {"not a wave", "RIFF\x04\0\0\0AVI "},
        {"no format", Riff(data)},
        {"no data", Riff(Fmt(1, 1, 8000, 16))},
        {"cut short", cut},
        {"compressed", Riff(Fmt(2, 1, 8000, 16) + data)},
        {"three channels", Riff(Fmt(1, 3, 8000, 16) + data)},
        {"12 bits", Riff(Fmt(1, 1, 8000, 12) + data)},
        {"16-bit float", Riff(Fmt(3, 1, 8000, 16) + data)},
        {"no sample rate", Riff(Fmt(1, 1, 0, 16) + data)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Caught by hand, because the message has to be searched for the file name; an error of
        // another type would fail the test.
        try {
            WavFile::Decode(c.file, "Sounds/Broken.wav");
            ADD_FAILURE() << "decoded";
        } catch (const AudioError& e) {
            EXPECT_NE(std::string(e.what()).find("Sounds/Broken.wav"), std::string::npos);
        }
    }
}

TEST(WavFile, EncodedClipsDecodeToTheSameSound) {
    // Eight samples in two channels make four frames. The last two lie outside the range and come
    // back as 1 and -1.
    const engine::AudioClip clip("x", 22050, 2, {0.0f, 1.0f, -1.0f, 0.5f, 0.25f, -0.25f, 2.0f, -2.0f});
    auto back = WavFile::Decode(WavFile::Encode(clip), "x");
    EXPECT_EQ(back->SampleRate(), 22050);
    EXPECT_EQ(back->Channels(), 2);
    ASSERT_EQ(back->Frames(), 4);
    const std::vector<float> expected{0.0f, 1.0f, -1.0f, 0.5f, 0.25f, -0.25f, 1.0f, -1.0f};  // clamped
    // Samples may be off by one step of 16-bit sound, the precision lost in encoding.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(back->Samples()[i], expected[i], 1.0f / 32767);
}

// The fuzzer starts from the seed files, so each sample format the reader accepts needs one, or its
// branch is never fuzzed.
TEST(WavFile, FuzzSeedsCoverEverySampleFormat) {
    const std::string corpus = std::string(TUSKVALE_TEST_DATA_DIR) + "/../../fuzz/corpus/wav";
    std::set<std::pair<int, int>> seeded;  // format tag (1 PCM, 3 float), bits
    for (const std::string& path : engine::Files::List(corpus, false)) {
        SCOPED_TRACE(path);
        const std::string bytes = engine::Files::ReadAll(path);
        // Also guards the fixed offsets read below, which need a complete header.
        ASSERT_NO_THROW(WavFile::Decode(bytes, path)) << "a seed the reader refuses fuzzes nothing";
        // The seeds keep the format chunk first; an extensible one names its format in the sub-format.
        auto u16 = [&](size_t at) {
            return static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8;
        };
        // The format chunk's body starts at 20, after 12 bytes of RIFF header and 8 of chunk
        // header. The bits lie 14 bytes into it, at 34, and the sub-format 24 bytes into it, at
        // 44.
        const int tag = u16(20) == 0xFFFE ? u16(44) : u16(20);
        seeded.insert({tag, u16(34)});
    }
    // Each missing format is reported by itself, so one run shows all the seeds still to be added.
    for (const auto& format : {std::pair{1, 8}, {1, 16}, {1, 24}, {1, 32}, {3, 32}})
        EXPECT_TRUE(seeded.count(format))
            << "no seed of format " << format.first << " with " << format.second << " bits";
}

}  // namespace

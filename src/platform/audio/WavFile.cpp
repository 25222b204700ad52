/*
 * Converts between the bytes of a WAVE file and the float samples of an AudioClip. Decode walks
 * the chunks after the 12-byte header, has ReadFormat check the format, and converts the data
 * through ReadSample once the walk is over, so the two chunks may come in either order. Encode
 * goes the other way and writes 16-bit PCM whatever the clip was read from. Numbers are put
 * together byte by byte, lowest first, so the result does not depend on the machine's byte order.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace engine {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxSampleRate = 768000;

// The caller makes sure that four bytes are there. Each goes through uint8_t because char may be
// signed, and 0xFF would then widen to 0xFFFFFFFF and spoil the higher bytes.
uint32_t U32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t U16(std::string_view b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

struct Format {
    uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    int blockAlign = 0;
};

// Needs f.bits / 8 readable bytes at p. Integer samples are divided by half their range, so 16-bit
// -32768 gives -1 and 32767 gives just under 1.
float ReadSample(const char* p, const Format& f) {
    const auto* u = reinterpret_cast<const uint8_t*>(p);
    if (f.tag == kFormatFloat) {
        uint32_t raw = u[0] | u[1] << 8 | u[2] << 16 | static_cast<uint32_t>(u[3]) << 24;
        float v;
        // Copies the bit pattern; a plain cast would convert the integer's value instead.
        std::memcpy(&v, &raw, sizeof v);
        return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
    }
    switch (f.bits) {
        case 8:
            // 8-bit samples are unsigned with silence at 128, so 192 gives 64 / 128 = 0.5.
            return (static_cast<float>(u[0]) - 128.0f) / 128.0f;
        case 16:
            return static_cast<float>(static_cast<int16_t>(u[0] | u[1] << 8)) / 32768.0f;
        case 24: {
            // The bytes fill the top of the word so that the shift back by 8 extends the sign: FF
            // FF FF becomes 0xFFFFFF00 and then -1, not 16777215.
            int32_t v =
                static_cast<int32_t>(static_cast<uint32_t>(u[0]) << 8 | static_cast<uint32_t>(u[1]) << 16 |
                                     static_cast<uint32_t>(u[2]) << 24) >>
                8;
            return static_cast<float>(v) / 8388608.0f;
        }
        default: {
            int32_t v =
                static_cast<int32_t>(u[0] | u[1] << 8 | u[2] << 16 | static_cast<uint32_t>(u[3]) << 24);
            return static_cast<float>(static_cast<double>(v) / 2147483648.0);
        }
    }
}

Format ReadFormat(std::string_view chunk, const std::string& name) {
    if (chunk.size() < 16) throw AudioError(name + ": the format chunk is too short");
    Format f;
    f.tag = U16(chunk, 0);
    f.channels = U16(chunk, 2);
    // Capped one above the limit before the cast, so 4000000000 becomes 768001 and fails the range
    // check below instead of turning negative.
    f.sampleRate = static_cast<int>(std::min<uint32_t>(U32(chunk, 4), kMaxSampleRate + 1));
    f.blockAlign = U16(chunk, 12);
    f.bits = U16(chunk, 14);
    if (f.tag == kFormatExtensible) {
        if (chunk.size() < 26) throw AudioError(name + ": the extensible format chunk is too short");
        f.tag = U16(chunk, 24);  // the first two bytes of the sub-format GUID name the format
    }
    if (f.tag != kFormatPcm && f.tag != kFormatFloat)
        throw AudioError(name + ": only PCM and float sounds are supported");
    if (f.channels != 1 && f.channels != 2)
        throw AudioError(name + ": only mono and stereo sounds are supported");
    if (f.sampleRate < 1 || f.sampleRate > kMaxSampleRate)
        throw AudioError(name + ": the sample rate is out of range");
    const bool bitsOk =
        f.tag == kFormatFloat ? f.bits == 32 : (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    if (!bitsOk) throw AudioError(name + ": unsupported bits per sample");
    // Decode counts frames by blockAlign but steps by bits / 8, so the two must agree: 16-bit
    // stereo needs 2 * 16 / 8 = 4. This also keeps zero out of Decode's division.
    if (f.blockAlign != f.channels * f.bits / 8)
        throw AudioError(name + ": the block size does not match the format");
    return f;
}

}  // namespace

AudioClipPtr WavFile::Decode(std::string_view bytes, const std::string& name) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        throw AudioError(name + ": not a WAVE file");
    }
    std::optional<Format> format;
    std::optional<std::string_view> data;
    size_t at = 12;
    // A chunk header takes eight bytes; a shorter remainder at the end is ignored.
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const uint64_t size = U32(bytes, at + 4);
        at += 8;
        // Tested before substr, which would quietly shorten the body instead of failing.
        if (size > bytes.size() - at) throw AudioError(name + ": the file is cut short");
        const std::string_view body = bytes.substr(at, static_cast<size_t>(size));
        // Chunks with other ids are skipped, and when one of these two repeats, the last one
        // counts.
        if (id == "fmt ") format = ReadFormat(body, name);
        if (id == "data") data = body;
        at += static_cast<size_t>(size) + (size & 1);  // chunks are padded to an even size
    }
    if (!format) throw AudioError(name + ": the format chunk is missing");
    if (!data) throw AudioError(name + ": the sound data is missing");
    // The division drops an incomplete last frame: 10 bytes in blocks of 4 give 2 frames.
    const size_t frames = data->size() / static_cast<size_t>(format->blockAlign);
    const size_t bytesPerSample = static_cast<size_t>(format->bits / 8);
    std::vector<float> samples(frames * static_cast<size_t>(format->channels));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = ReadSample(data->data() + i * bytesPerSample, *format);
    return std::make_shared<const AudioClip>(name, format->sampleRate, format->channels, std::move(samples));
}

std::string WavFile::Encode(const AudioClip& clip) {
    const auto& samples = clip.Samples();
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the data
    // header, then the samples.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, kFormatPcm);
    Put16(out, static_cast<uint16_t>(clip.Channels()));
    Put32(out, static_cast<uint32_t>(clip.SampleRate()));
    Put32(out, static_cast<uint32_t>(clip.SampleRate() * clip.Channels() * 2));
    Put16(out, static_cast<uint16_t>(clip.Channels() * 2));
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (float s : samples) {
        const float v = std::clamp(std::isfinite(s) ? s : 0.0f, -1.0f, 1.0f);
        // Scaling by 32767 keeps 1 within int16_t; -1 becomes -32767, and 0.5 gives 16383.5,
        // rounded to 16384.
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.0f))));
    }
    return out;
}

}  // namespace engine

/*
 * Converts between a VideoClip and its run-length coded bytes. Decode pulls each field through
 * Reader, which checks it on the way, then expands the runs frame by frame and builds the clip
 * only once all bytes are used up. Encode writes the same fields in the same order, so a change to
 * the layout has to be made in both.
 */
#include "platform/video/VideoClipFile.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

namespace {

// A cursor over the bytes: each read first checks what is left, then advances, and a failure
// throws with the file's name in front. It keeps only a view and a reference, so the bytes and the
// name must outlive it.
class Reader {
public:
    Reader(std::string_view bytes, const std::string& name) : bytes_(bytes), name_(name) {}
    uint32_t Read(int size) {
        if (bytes_.size() - at_ < static_cast<size_t>(size)) Fail("the file ends early");
        uint32_t v = 0;
        // The lowest byte comes first: 0x40 0x01 reads as 0x0140 = 320. The inner cast to uint8_t
        // keeps a negative char from spreading its sign into the higher bits.
        for (int i = 0; i < size; ++i)
            v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[at_ + i])) << (8 * i);
        at_ += size;
        return v;
    }
    uint32_t InRange(int size, uint32_t min, uint32_t max, const char* what) {
        const uint32_t v = Read(size);
        if (v < min || v > max) Fail(fmt::format("{} is out of range", what));
        return v;
    }
    std::string_view Take(size_t n) {
        // at_ never passes the end, so the subtraction cannot wrap, whereas at_ + n could overflow
        // for a huge n.
        if (bytes_.size() - at_ < n) Fail("the file ends early");
        std::string_view part = bytes_.substr(at_, n);
        at_ += n;
        return part;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }
    [[noreturn]] void Fail(const std::string& what) const { throw VideoError(name_ + ": " + what); }

private:
    std::string_view bytes_;
    const std::string& name_;
    size_t at_ = 0;
};

// Writes the low `size` bytes, lowest first, and drops higher bits silently, so Encode checks its
// limits beforehand.
void Put(std::string& out, uint32_t v, int size) {
    for (int i = 0; i < size; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

VideoClipPtr VideoClipFile::Decode(std::string_view bytes, const std::string& name,
                                   const std::function<AudioClipPtr()>& loadSound) {
    Reader in(bytes, name);
    if (in.Take(4) != "TVC1") in.Fail("not a video clip");
    const int width = static_cast<int>(in.InRange(2, 1, kMaxSide, "the width"));
    const int height = static_cast<int>(in.InRange(2, 1, kMaxSide, "the height"));
    const int rate = static_cast<int>(in.InRange(2, 1, kMaxFrameRate, "the frame rate"));
    const uint32_t count = in.InRange(2, 1, kMaxFrames, "the frame count");
    const uint32_t flags = in.Read(1);
    // At most 255 colours means real indices stop at 254, which leaves 255 free to mean "keep".
    const uint32_t colours = in.InRange(2, 1, kKeep, "the palette size");
    std::vector<VideoClip::Rgba> palette(colours);
    for (auto& c : palette) {
        for (auto& channel : c)
            channel = static_cast<uint8_t>(in.Read(1));
    }
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    // Sized once up front, so the references to this frame and the one before stay valid
    // throughout the loop.
    std::vector<std::vector<uint8_t>> frames(count);
    for (uint32_t f = 0; f < count; ++f) {
        std::string_view runs = in.Take(in.Read(4));
        if (runs.size() % 2 != 0) in.Fail(fmt::format("frame {} has half a run", f));
        std::vector<uint8_t>& frame = frames[f];
        frame.reserve(pixels);
        for (size_t r = 0; r < runs.size(); r += 2) {
            // The length is stored less one, so a byte covers runs of 1 to 256 pixels.
            const size_t length = static_cast<uint8_t>(runs[r]) + 1u;
            const uint8_t index = static_cast<uint8_t>(runs[r + 1]);
            // Checked before anything is appended; as the previous frame is known to be full, this
            // also bounds the copy from it.
            if (frame.size() + length > pixels) in.Fail(fmt::format("frame {} runs past the picture", f));
            if (index == kKeep) {
                if (f == 0) in.Fail("the first frame keeps pixels of no frame");
                const std::vector<uint8_t>& before = frames[f - 1];
                // The current size is the position of the next pixel, so the run is copied from
                // the same place in the previous frame.
                frame.insert(frame.end(), before.begin() + static_cast<ptrdiff_t>(frame.size()),
                             before.begin() + static_cast<ptrdiff_t>(frame.size() + length));
            } else {
                if (index >= colours) in.Fail(fmt::format("frame {} uses a colour past the palette", f));
                frame.insert(frame.end(), length, index);
            }
        }
        if (frame.size() != pixels) in.Fail(fmt::format("frame {} does not fill the picture", f));
    }
    if (!in.AtEnd()) in.Fail("bytes follow the last frame");
    // The sound is loaded last, so a malformed picture fails without loading it. With no loader
    // given, the clip is silent even if the flag is set.
    AudioClipPtr sound = (flags & 1u) && loadSound ? loadSound() : nullptr;
    return std::make_shared<const VideoClip>(name, width, height, rate, std::move(palette), std::move(frames),
                                             std::move(sound));
}

std::string VideoClipFile::Encode(const VideoClip& clip, bool withSound) {
    // Larger values would be cut to fit their two-byte fields, and a 256th colour would collide
    // with kKeep.
    if (clip.Palette().size() > kKeep || clip.Width() > kMaxSide || clip.Height() > kMaxSide ||
        clip.FrameCount() > static_cast<uint64_t>(kMaxFrames) || clip.FrameRate() > kMaxFrameRate)
        throw VideoError(clip.Name() + ": too large for a video clip file");
    std::string out = "TVC1";
    Put(out, static_cast<uint32_t>(clip.Width()), 2);
    Put(out, static_cast<uint32_t>(clip.Height()), 2);
    Put(out, static_cast<uint32_t>(clip.FrameRate()), 2);
    Put(out, static_cast<uint32_t>(clip.FrameCount()), 2);
    Put(out, withSound ? 1u : 0u, 1);
    Put(out, static_cast<uint32_t>(clip.Palette().size()), 2);
    for (const auto& c : clip.Palette()) {
        for (uint8_t channel : c)
            Put(out, channel, 1);
    }
    std::string runs;
    for (uint64_t f = 0; f < clip.FrameCount(); ++f) {
        const std::vector<uint8_t>& frame = clip.Indices(f);
        const std::vector<uint8_t>* before = f > 0 ? &clip.Indices(f - 1) : nullptr;
        // A pixel as it goes into the file: kept when the frame before had the same one.
        auto code = [&](size_t i) { return before && (*before)[i] == frame[i] ? kKeep : frame[i]; };
        runs.clear();
        // Greedy runs over the coded pixels: a first frame of 5 5 5 7 becomes (2, 5) (0, 7), and
        // an identical second frame becomes the single run (3, 255). A stretch of 300 equal pixels
        // splits into 256 and 44.
        for (size_t i = 0; i < frame.size();) {
            const uint8_t c = code(i);
            size_t n = 1;
            while (n < 256 && i + n < frame.size() && code(i + n) == c)
                ++n;
            Put(runs, static_cast<uint32_t>(n - 1), 1);
            Put(runs, c, 1);
            i += n;
        }
        // The byte count goes before the runs, which is why they are gathered in a separate buffer
        // first.
        Put(out, static_cast<uint32_t>(runs.size()), 4);
        out += runs;
    }
    return out;
}

}  // namespace engine

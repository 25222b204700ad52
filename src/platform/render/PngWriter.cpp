/*
 * Builds a whole PNG in memory and hands it to Files::WriteAtomic in one go. The pixel rows become
 * raw scanlines, these are wrapped in a zlib stream of stored blocks, and Chunk frames that stream
 * with its length and checksum.
 */
#include "platform/render/PngWriter.h"

#include <array>

#include "platform/core/Files.h"

namespace engine {

namespace {
// Table-driven CRC-32, one byte per step. The result is not yet inverted; Chunk does the final
// XOR.
uint32_t Crc(const uint8_t* data, size_t n, uint32_t crc = 0xffffffffu) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    for (size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return crc;
}
void Put32(std::string& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<char>((v >> s) & 0xff));
}
void Chunk(std::string& out, const char* type, const std::string& data) {
    // The length counts the data alone, while the checksum below covers the four type bytes as
    // well.
    Put32(out, static_cast<uint32_t>(data.size()));
    std::string body(type, 4);
    body += data;
    out += body;
    Put32(out, Crc(reinterpret_cast<const uint8_t*>(body.data()), body.size()) ^ 0xffffffffu);
}
}  // namespace

// rgba must hold at least width * height * 4 bytes; the size is not checked here.
void WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    std::string raw;
    raw.reserve(static_cast<size_t>(height) * (static_cast<size_t>(width) * 4 + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        raw.append(reinterpret_cast<const char*>(rgba.data()) + static_cast<size_t>(y) * width * 4, static_cast<size_t>(width) * 4);
    }
    std::string z = "\x78\x01";
    // The two running sums of Adler-32, taken over the uncompressed scanlines, filter bytes
    // included.
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block has a 16-bit length, hence the step of 65535: 70000 bytes make blocks of
    // 65535 and 4465, the second marked last. The pos == 0 case writes one empty block when there
    // is no data.
    for (size_t pos = 0; pos < raw.size() || pos == 0; pos += 65535) {
        const size_t len = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + len >= raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<char>(len & 0xff));
        z.push_back(static_cast<char>(len >> 8));
        // The format wants the length's complement after the length.
        z.push_back(static_cast<char>(~len & 0xff));
        z.push_back(static_cast<char>((~len >> 8) & 0xff));
        z.append(raw, pos, len);
        if (last) break;
    }
    Put32(z, (b << 16) | a);

    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    Put32(header, static_cast<uint32_t>(width));
    Put32(header, static_cast<uint32_t>(height));
    // Bit depth 8 and colour type 6 (RGBA), then three zeros. The explicit length keeps those zero
    // bytes in the string.
    header += std::string("\x08\x06\x00\x00\x00", 5);
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", "");
    Files::WriteAtomic(path, png);
}

}  // namespace engine

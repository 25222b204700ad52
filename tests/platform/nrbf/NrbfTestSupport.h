#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/core/Files.h"
#include "platform/nrbf/NrbfRecordReader.h"

// Byte-level helpers of the codec tests: reference streams, hex in and out, patches.
namespace nrbftest {

inline std::string Reference(const std::string& name) {
    return engine::Files::ReadAll(std::string(TUSKVALE_TEST_DATA_DIR) + "/nrbf/" + name + ".bin");
}

inline std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out += digits[b >> 4];
        out += digits[b & 15];
        out += (i % 32 == 31) ? '\n' : ' ';
    }
    return out;
}

inline std::string Bytes(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size();) {
        if (hex[i] == ' ' || hex[i] == '\n') {
            ++i;
            continue;
        }
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        i += 2;
    }
    return out;
}

// `bytes` with the first occurrence of the hex pattern `from` replaced by `to`.
inline std::string Patched(std::string bytes, const std::string& from, const std::string& to) {
    const std::string f = Bytes(from);
    const size_t at = bytes.find(f);
    EXPECT_NE(at, std::string::npos) << from;
    return bytes.replace(at, f.size(), Bytes(to));
}

// Resets every field, so that a test sees what reading put there.
struct Blank {
    template <class F>
    void operator()(std::string_view, F& field) {
        field = F{};
    }
};

template <class T>
T Read(const std::string& bytes) {
    T out;
    Blank blank;
    out.Fields(blank);
    engine::nrbf::Deserialize(bytes, out);
    return out;
}

}  // namespace nrbftest

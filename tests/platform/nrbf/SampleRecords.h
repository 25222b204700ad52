/*
 * Gives the codec tests C++ records whose default field values are the expected content of the
 * reference streams. Each record names its stream type in TypeName and hands its fields, by name
 * and in a fixed order, to a visitor through Fields, so that reading, writing and blanking share
 * one list. Derived records visit their own fields first and the base's last.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"

// The classes the reference streams in tests/data/nrbf/ were written from (namespace Sample.Saves,
// library "gen"), with the same field values.
namespace samples {

inline engine::DateTime SampleTime() {
    return engine::DateTime(2024, 3, 5, 17, 4, 9, engine::DateTimeKind::Utc).Add(engine::TimeSpan{1234567});
}

struct RecordBase {
    static constexpr std::string_view TypeName = "Sample.Saves.RecordBase";
    std::string saveId = "Vq3_kT9-xZa";
    engine::DateTime lastModifiedTime = SampleTime();
    template <class V>
    void Fields(V& v) {
        v("saveId", saveId);
        v("lastModifiedTime", lastModifiedTime);
    }
};

struct Pair {
    static constexpr std::string_view TypeName = "Sample.Saves.Pair";
    int32_t worldIndex = 0;
    int32_t index = 0;
    template <class V>
    void Fields(V& v) {
        v("worldIndex", worldIndex);
        v("index", index);
    }
};

struct Entry {
    static constexpr std::string_view TypeName = "Sample.Saves.Entry";
    std::string command;
    int32_t timesUsed = 0;
    template <class V>
    void Fields(V& v) {
        v("command", command);
        v("timesUsed", timesUsed);
    }
};

inline std::shared_ptr<Entry> MakeEntry(std::string command, int32_t timesUsed) {
    auto e = std::make_shared<Entry>();
    e->command = std::move(command);
    e->timesUsed = timesUsed;
    return e;
}

struct Everything : RecordBase {
    static constexpr std::string_view TypeName = "Sample.Saves.Everything";
    // These must match names passed to Fields below. The C++ type alone cannot mark such members:
    // numbers and array are both std::vector<int32_t>, yet just array is listed.
    static constexpr std::string_view BinaryArrays[] = {"array", "strings"};
    bool flag = true;
    uint8_t b = 200;
    int16_t s = -12;
    int32_t i = -123456;
    // This value does not fit 32 bits, ui exceeds the int32_t maximum of 2147483647 and ul the
    // int64_t maximum of about 9.22e18, so a narrowed or wrongly signed value comes out different.
    int64_t l = 9000000000LL;
    uint32_t ui = 4000000000u;
    uint64_t ul = 18000000000000000000ULL;
    float f = 0.1f;
    double d = 2.5;
    std::string text = "na\xc3\xafve \"q\"";
    std::optional<std::string> nothing;
    // Members are initialized in declaration order, so text has to stay above this line.
    std::optional<std::string> again = text;  // the same string a second time
    std::vector<std::string> names = {"a", "b"};
    std::vector<int32_t> numbers = {1, 2, 3};
    std::vector<Pair> pairs = {{0, 1}, {1, 4}};
    // Each default-made record gets entries of its own, but copying a record copies the pointers,
    // so both copies then share the same Entry objects.
    std::vector<std::shared_ptr<Entry>> entries = {MakeEntry("echo", 3), MakeEntry("clear", 1)};
    std::vector<int32_t> array = {7, 8};
    std::vector<std::optional<std::string>> strings = {"x", std::nullopt, "x"};
    template <class V>
    void Fields(V& v) {
        v("flag", flag);
        v("b", b);
        v("s", s);
        v("i", i);
        v("l", l);
        v("ui", ui);
        v("ul", ul);
        v("f", f);
        v("d", d);
        v("text", text);
        v("nothing", nothing);
        v("again", again);
        v("names", names);
        v("numbers", numbers);
        v("pairs", pairs);
        v("entries", entries);
        v("array", array);
        v("strings", strings);
        // Fields here hides the base's, so without this call saveId and lastModifiedTime would not
        // be visited at all.
        RecordBase::Fields(v);
    }
};

struct Small : RecordBase {
    static constexpr std::string_view TypeName = "Sample.Saves.Small";
    int32_t currentWorldIndex = 1;
    std::vector<std::string> unlocked;
    template <class V>
    void Fields(V& v) {
        v("currentWorldIndex", currentWorldIndex);
        v("unlocked", unlocked);
        RecordBase::Fields(v);
    }
};

}  // namespace samples

#pragma once
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A span of time in 100-nanosecond ticks.
struct TimeSpan {
    int64_t ticks = 0;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static TimeSpan FromSeconds(double seconds) { return {static_cast<int64_t>(seconds * kTicksPerSecond)}; }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400.0); }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalDays() const { return TotalSeconds() / 86400.0; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date-time in 100-nanosecond ticks since 0001-01-01T00:00:00, with a kind, as the stored
// saves use it. All game times are UTC.
class DateTime {
public:
    static constexpr int64_t kTicksPerSecond = TimeSpan::kTicksPerSecond;
    static constexpr int64_t kTicksPerDay = 86400LL * kTicksPerSecond;
    static constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
    static constexpr int64_t kMaxTicks = 3155378975999999999LL;  // 9999-12-31T23:59:59.9999999

    DateTime() = default;
    DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Utc);

    // Now in UTC; tests may replace the clock.
    static DateTime UtcNow();
    static void SetClockForTests(std::function<DateTime()> clock);
    // Now on the local clock (the system's time zone), of kind Local.
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    // This UTC time on the local clock, of kind Local; a time of another kind is returned as it is.
    DateTime ToLocalTime() const;
    static DateTime FromUnixSeconds(double seconds);

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks_ / (3600 * kTicksPerSecond)) % 24); }
    int Minute() const { return static_cast<int>((ticks_ / (60 * kTicksPerSecond)) % 60); }
    int Second() const { return static_cast<int>((ticks_ / kTicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks_ / 10'000) % 1000); }
    // 0 = Sunday, as the saves' platform counts.
    int DayOfWeek() const { return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7); }
    DateTime Date() const { return {ticks_ - ticks_ % kTicksPerDay, kind_}; }
    double ToUnixSeconds() const { return static_cast<double>(ticks_ - kUnixEpochTicks) / kTicksPerSecond; }

    DateTime Add(TimeSpan span) const { return {ticks_ + span.ticks, kind_}; }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    TimeSpan operator-(const DateTime& other) const { return {ticks_ - other.ticks_}; }

    // Round-trip text: "2024-03-05T17:04:09.1234567Z" (no "Z" for an unspecified kind).
    std::string ToIsoString() const;
    // Reads the round-trip text back. Accepts 0 to 7 fraction digits and a "Z", a "+hh:mm"/"-hh:mm"
    // offset (converted to UTC) or no suffix (unspecified kind). Anything else gives nothing.
    static std::optional<DateTime> ParseIso(std::string_view text);

    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_ && kind_ == other.kind_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine

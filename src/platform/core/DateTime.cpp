/*
 * Converts between tick counts, calendar dates and ISO text, and supplies the current time. Dates
 * pass through a pair of day-number functions that are each other's inverse, while the time of day
 * comes from dividing the ticks left over within the day. The current time is read from the system
 * unless a replacement clock is set, and that clock is shared by the whole process.
 */
#include "platform/core/DateTime.h"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>
#include <chrono>
#include <cstdio>

namespace engine {

namespace {

// Created on first use; an empty function means the system clock.
std::function<DateTime()>& Clock() {
    static std::function<DateTime()> clock;
    return clock;
}

// Days since 0001-01-01 of a proleptic Gregorian date (and back), after H. Hinnant's civil algorithms.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last, so January and February belong
    // to the year before.
    y -= m <= 2;
    // Division truncates towards zero, so negative years are shifted first to round down to their
    // 400-year era.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March: 1 March gives 0, 1 April (153 + 2) / 5 = 31. The -3 wraps as unsigned,
    // but the sum comes out right.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 0001-01-01, year 0 of the March count, doy and doe are 306, and 306 - 719468 + 719162 =
    // 0.
    const int64_t daysSince1970 = era * 146097 + static_cast<int64_t>(doe) - 719468;
    return daysSince1970 + 719162;  // 1970-01-01 is day 719162 after 0001-01-01
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    // Moves day 0 from 0001-01-01 to 0000-03-01, so day 0 becomes z = 306.
    const int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365; otherwise days late in the era would land in
    // a later year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (month <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
// The month must be 1 to 12, since it indexes the table.
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Reads exactly count digits; on a non-digit it fails with value partly written.
bool Digits(std::string_view text, size_t pos, size_t count, int& value) {
    if (pos + count > text.size()) return false;
    value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

}  // namespace

// Fields are not range-checked: 32 January becomes 1 February.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_((DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
              hour * 3600 + minute * 60 + second) *
             kTicksPerSecond),
      kind_(kind) {}

DateTime DateTime::UtcNow() {
    if (Clock()) return Clock()();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
    return {kUnixEpochTicks + ticks, DateTimeKind::Utc};
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ != DateTimeKind::Utc) return *this;
    // The zone's offset at that moment, from the C library's view of the same second.
    const std::time_t seconds = static_cast<std::time_t>((ticks_ - kUnixEpochTicks) / kTicksPerSecond);
    std::tm local{};
    // If the C library can't convert the moment, the ticks stay as they are and only the kind
    // changes.
    if (!localtime_r(&seconds, &local)) return {ticks_, DateTimeKind::Local};
    const int64_t offset = static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
    // Near either end of the range the offset could leave it, hence the clamp.
    return {std::clamp<int64_t>(ticks_ + offset, 0, kMaxTicks), DateTimeKind::Local};
}

void DateTime::SetClockForTests(std::function<DateTime()> clock) { Clock() = std::move(clock); }

DateTime DateTime::FromUnixSeconds(double seconds) {
    return {kUnixEpochTicks + static_cast<int64_t>(seconds * kTicksPerSecond), DateTimeKind::Utc};
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
    return d;
}

std::string DateTime::ToIsoString() const {
    int y, m, d;
    CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
    const int64_t inDay = ticks_ % kTicksPerDay;
    const int64_t seconds = inDay / kTicksPerSecond;
    // The seven fraction digits are the ticks within the second. Local times get no suffix either,
    // so they read back as unspecified.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}", y, m, d, seconds / 3600,
                       seconds / 60 % 60, seconds % 60, inDay % kTicksPerSecond,
                       kind_ == DateTimeKind::Utc ? "Z" : "");
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    int y, mo, d, h, mi, s;
    // The length test must come before text[4] and the later fixed positions are indexed.
    if (!Digits(text, 0, 4, y) || text.size() < 19 || text[4] != '-' || !Digits(text, 5, 2, mo) ||
        text[7] != '-' || !Digits(text, 8, 2, d) || text[10] != 'T' || !Digits(text, 11, 2, h) ||
        text[13] != ':' || !Digits(text, 14, 2, mi) || text[16] != ':' || !Digits(text, 17, 2, s)) {
        return std::nullopt;
    }
    // The month is tested before DaysInMonth uses it. A leap second, 60, is refused.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59) {
        return std::nullopt;
    }
    size_t pos = 19;
    int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (++digits > 7) return std::nullopt;
            fraction = fraction * 10 + (text[pos] - '0');
            ++pos;
        }
        if (digits == 0) return std::nullopt;
        // Pads to seven digits so the fraction is in ticks: ".5" becomes 5000000.
        for (; digits < 7; ++digits) fraction *= 10;
    }
    int64_t ticks = (DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 +
                     mi * 60 + s) *
                        kTicksPerSecond +
                    fraction;
    DateTimeKind kind = DateTimeKind::Unspecified;
    if (pos < text.size()) {
        if (text[pos] == 'Z' && pos + 1 == text.size()) {
            kind = DateTimeKind::Utc;
        } else if ((text[pos] == '+' || text[pos] == '-') && pos + 6 == text.size() && text[pos + 3] == ':') {
            int oh, om;
            if (!Digits(text, pos + 1, 2, oh) || !Digits(text, pos + 4, 2, om) || oh > 14 || om > 59) {
                return std::nullopt;
            }
            const int64_t offset = (oh * 3600 + om * 60) * kTicksPerSecond;
            // Text at +02:00 is two hours ahead of UTC, so 12:00+02:00 becomes 10:00 UTC.
            ticks += text[pos] == '+' ? -offset : offset;
            kind = DateTimeKind::Utc;
        } else {
            return std::nullopt;
        }
    }
    // An offset can push a date at the edge of the range outside it.
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    return DateTime(ticks, kind);
}

}  // namespace engine

// Moments as the phone's own calendar and clock show them. Names are English whatever the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pikora {

struct CalendarDate {
    int year = 1970;
    /// From 1.
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    /// From 0, Sunday.
    int weekday = 4;

    bool operator==(const CalendarDate&) const = default;
};

/// Contests count in milliseconds but the score feed in seconds, hence the unit in both names.
CalendarDate localDateOfSeconds(std::int64_t epochSeconds);
CalendarDate localDateOfMs(std::int64_t epochMs);

/// The epoch seconds of a local date. Fields out of range carry over: month 13 is January of the next year.
std::optional<std::int64_t> epochSecondsOf(const CalendarDate& date);

/// "Sunday".
std::string_view weekdayName(const CalendarDate& date);
/// "Sun".
std::string_view weekdayAbbreviation(const CalendarDate& date);
/// "September".
std::string_view monthName(const CalendarDate& date);
/// "Sep".
std::string_view monthAbbreviation(const CalendarDate& date);

/// How the hour after midnight reads: 12:30 am for contests, 0:30 am for the score feed and the odds.
enum class Midnight { Twelve, Zero };

/// "7:05 pm".
std::string clockText(const CalendarDate& date, Midnight midnight = Midnight::Twelve);
/// "Sun 7:05 pm".
std::string weekdayAndClockText(const CalendarDate& date);
/// "SEP 5".
std::string monthAndDayText(const CalendarDate& date);

} // namespace pikora

/*
 * Converts between epoch time and the phone's local calendar fields, and writes those fields as
 * English text. The C library does the time-zone work in both directions. The text functions only
 * read a CalendarDate and do not carry over fields that are out of range. Names are views of fixed
 * tables, so they stay valid for the whole run.
 */
#include "model/calendar.h"

#include "base/lists.h"
#include "base/text.h"

#include <array>
#include <ctime>

namespace pikora {
namespace {

constexpr int tmBaseYear = 1900;
constexpr int noon = 12;

constexpr std::array<std::string_view, 7> weekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> months = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

// Where elementAt finds no name the answer is empty, and the abbreviation cut from it is empty
// too.
std::string_view nameAt(const auto& names, int index) {
    const auto* name = elementAt(names, index);
    return name ? *name : std::string_view();
}

} // namespace

CalendarDate localDateOfSeconds(std::int64_t epochSeconds) {
    const auto time = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    // A time that the library cannot convert gives the default date, Thursday 1 January 1970.
    if (!localtime_r(&time, &local))
        return {};
    return {.year = local.tm_year + tmBaseYear,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec,
            .weekday = local.tm_wday};
}

CalendarDate localDateOfMs(std::int64_t epochMs) {
    return localDateOfSeconds(epochMs / 1000);
}

std::optional<std::int64_t> epochSecondsOf(const CalendarDate& date) {
    std::tm local{};
    local.tm_year = date.year - tmBaseYear;
    local.tm_mon = date.month - 1;
    local.tm_mday = date.day;
    local.tm_hour = date.hour;
    local.tm_min = date.minute;
    local.tm_sec = date.second;
    // Lets mktime work out whether daylight saving time holds on that date; a fixed 0 would put
    // summer times an hour off in zones that have it.
    local.tm_isdst = -1;
    // -1 is both the failure mark and a real moment; only a success fills in the weekday.
    local.tm_wday = -1;
    const std::time_t time = std::mktime(&local);
    if (local.tm_wday < 0)
        return std::nullopt;
    return time;
}

std::string_view weekdayName(const CalendarDate& date) {
    return nameAt(weekdays, date.weekday);
}

std::string_view weekdayAbbreviation(const CalendarDate& date) {
    return weekdayName(date).substr(0, 3);
}

std::string_view monthName(const CalendarDate& date) {
    return nameAt(months, date.month - 1);
}

std::string_view monthAbbreviation(const CalendarDate& date) {
    return monthName(date).substr(0, 3);
}

std::string clockText(const CalendarDate& date, Midnight midnight) {
    // Noon stays 12, so 12:05 reads "12:05 pm" and 13:05 reads "1:05 pm". Hour 0 stays 0 unless
    // the caller wants 12.
    int hour = date.hour > noon ? date.hour - noon : date.hour;
    if (hour == 0 && midnight == Midnight::Twelve)
        hour = noon;
    return concat(hour, ":", zeroPadded(date.minute, 2), date.hour < noon ? " am" : " pm");
}

std::string weekdayAndClockText(const CalendarDate& date) {
    return concat(weekdayAbbreviation(date), " ", clockText(date));
}

std::string monthAndDayText(const CalendarDate& date) {
    return concat(upperCase(monthAbbreviation(date)), " ", date.day);
}

} // namespace pikora

/*
 * Formats the compiler's date and time as the banner's stamp. mktime supplies the weekday, and
 * text that does not parse comes back as the two strings joined by a space.
 */
#include "app/build_stamp.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "base/text.h"

std::string buildTimeStamp(const char* date, const char* time) {
    static const char kMonths[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    static const char* const kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    char month[4] = {};
    int day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(date, "%3s %d %d", month, &day, &year) != 3 ||
        std::sscanf(time, "%d:%d:%d", &hour, &minute, &second) != 3)
        return std::string(date) + " " + time;
    const char* found = std::strstr(kMonths, month);
    // Each month name is three letters, so the match offset divided by three is the month: "Aug"
    // sits at offset 21, giving 7. An unknown name gives 0.
    int monthIndex = found ? static_cast<int>(found - kMonths) / 3 : 0;

    std::tm tm = {};
    tm.tm_year = year - 1900;
    tm.tm_mon = monthIndex;
    tm.tm_mday = day;
    tm.tm_hour = 12;  // midday: no daylight-saving shift can move the date
    // Only tm_wday is taken from the normalised result; the printed fields come from the parsed
    // values.
    std::mktime(&tm);
    // The layout of the C library's ctime(), without its newline.
    return Base::formatString("%s %s %2d %02d:%02d:%02d %d", kWeekdays[tm.tm_wday % 7], month, day, hour, minute,
                              second, year);
}

/*
 * Reads the system clock either into a 32-bit count of seconds from a local-time epoch, worked out
 * afresh on each call, or into a caller's record of local date and time.
 */
#include "std_time.h"

#include <ctime>

namespace {

// 1 February 1980 00:00 in the local time zone, as a time_t.
std::time_t epoch() {
    std::tm start{};
    start.tm_year = 80;
    start.tm_mon = 1;
    start.tm_mday = 1;
    // A negative value lets mktime work out whether summer time applied.
    start.tm_isdst = -1;
    return std::mktime(&start);
}

std::tm localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

} // namespace

void CStdTime::StUniversalTime() {
    m_time = static_cast<std::uint32_t>(std::time(nullptr) - epoch());
}

void CStdTime::StHomeTime() {
    const std::tm local = localNow();
    m_time = static_cast<std::uint32_t>(std::time(nullptr) + local.tm_gmtoff - epoch());
}

void CStdTime::StGetDateTime(CStdDateTime& out) {
    const std::tm local = localNow();
    out.SetYear(local.tm_year + 1900);
    // tm_mon and TMonth both count from 0, so no shift is needed, unlike the year.
    out.SetMonth(static_cast<TMonth>(local.tm_mon));
    out.SetDay(local.tm_mday);
    out.SetHour(local.tm_hour);
    out.SetMinute(local.tm_min);
    out.SetSecond(local.tm_sec);
}

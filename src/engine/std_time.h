#pragma once
// Time stamps in seconds since 1 February 1980, the epoch of this game's seeds, and a plain
// local date-and-time record.

#include <cstdint>

enum TMonth : std::int32_t {
    EJanuary,
    EFebruary,
    EMarch,
    EApril,
    EMay,
    EJune,
    EJuly,
    EAugust,
    ESeptember,
    EOctober,
    ENovember,
    EDecember
};

class CStdDateTime {
public:
    void SetYear(int v) { m_year = v; }
    void SetMonth(TMonth v) { m_month = v; }
    void SetDay(int v) { m_day = v; }
    void SetHour(int v) { m_hour = v; }
    void SetMinute(int v) { m_minute = v; }
    void SetSecond(int v) { m_second = v; }
    int Year() const { return m_year; }
    TMonth Month() const { return m_month; }
    int Day() const { return m_day; }
    int Hour() const { return m_hour; }
    int Minute() const { return m_minute; }
    int Second() const { return m_second; }

private:
    int m_year = 0;
    TMonth m_month = EJanuary;
    int m_day = 0;
    int m_hour = 0;
    int m_minute = 0;
    int m_second = 0;
};

class CStdTime {
public:
    void StUniversalTime(); // now, universal time; the clock source of every random seed
    void StHomeTime();      // now, local time
    void StSetTime(std::uint32_t t) { m_time = t; }
    std::uint32_t StGetTime() const { return m_time; }
    static void StGetDateTime(CStdDateTime& out); // the current local date and time

private:
    std::uint32_t m_time = 0;
};

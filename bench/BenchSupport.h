#pragma once
// What the benchmark programs share: timing by batches with the median taken,
// table rows, and a process's use of objects and memory, settled and
// compared. Starting, waiting for and stopping programs is the Win32 test
// library's (tests/support/win32/).

#include "support/win32/ProcessObjects.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

inline double Now()
{
    static const double ticksPerMicrosecond = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart) / 1e6;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / ticksPerMicrosecond;
}

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Microseconds per call of one batch.
template <typename Operation>
double TimeBatch(Operation&& operation, int calls)
{
    const double start = Now();
    for (int i = 0; i < calls; ++i)
        operation();
    return (Now() - start) / calls;
}

struct Comparison {
    double measured = 0;  // median microseconds per call
    double floor = 0;
};

// Batches of the floor and of the measured operation alternate, so that any
// drift of the machine falls on both alike; between() runs outside the clock
// after each pair (e.g. to let pending paints happen).
template <typename Floor, typename Measured, typename Between>
Comparison Compare(Floor&& floor, Measured&& measured, Between&& between, int batches, int callsPerBatch)
{
    std::vector<double> floorTimes, measuredTimes;
    for (int b = 0; b < batches; ++b) {
        floorTimes.push_back(TimeBatch(floor, callsPerBatch));
        between();
        measuredTimes.push_back(TimeBatch(measured, callsPerBatch));
        between();
    }
    return {Median(measuredTimes), Median(floorTimes)};
}

// One row of the results table: figure, Velta, floor, ratio, target, verdict.
inline void PrintRow(const char* figure, double value, double floor, const char* unit, double target)
{
    const double ratio = floor > 0 ? value / floor : 0;
    std::printf("| %s | %.2f %s | %.2f %s | %.2f | <= %.1f | %s |\n", figure, value, unit, floor, unit, ratio,
                target, ratio <= target ? "holds" : "FAILS");
    std::fflush(stdout);
}

// One row of a design that was not chosen: its figures, and instead of a
// verdict the reason it lost to the chosen design's ratio.
inline void PrintNotChosenRow(const char* figure, double value, double floor, const char* unit, double chosenRatio)
{
    const double ratio = floor > 0 ? value / floor : 0;
    const char* why = ratio > chosenRatio * 1.05 ? "slower than" : "no clear gain over";
    std::printf("| %s | %.2f %s | %.2f %s | %.2f | - | not chosen: %s the framework memo (%.2f against %.2f) |\n",
                figure, value, unit, floor, unit, ratio, why, ratio, chosenRatio);
    std::fflush(stdout);
}

struct ProcessUsage {
    DWORD userObjects;
    DWORD gdiObjects;
    SIZE_T privateBytes;
};

inline ProcessUsage Usage(HANDLE process)
{
    return {UserObjects(process), GdiObjects(process), PrivateBytes(process)};
}

// The median of nine samples a little over a second apart in all, so that
// memory in use only for a moment (a sound being played) does not count.
inline ProcessUsage SettledUsage(HANDLE process)
{
    std::vector<double> user, gdi, bytes;
    for (int i = 0; i < 9; ++i) {
        const ProcessUsage u = Usage(process);
        user.push_back(u.userObjects);
        gdi.push_back(u.gdiObjects);
        bytes.push_back(static_cast<double>(u.privateBytes));
        Sleep(130);
    }
    return {static_cast<DWORD>(Median(user)), static_cast<DWORD>(Median(gdi)), static_cast<SIZE_T>(Median(bytes))};
}

inline std::string Describe(const ProcessUsage& u)
{
    char text[128];
    std::snprintf(text, sizeof text, "USER %lu, GDI %lu, private bytes %lu", static_cast<unsigned long>(u.userObjects),
                  static_cast<unsigned long>(u.gdiObjects), static_cast<unsigned long>(u.privateBytes));
    return text;
}

// Nothing grew after the warm-up: object counts exactly as they were, private
// bytes at most 1 % more. Memory the process gave back (the heap trimmed
// after a busy start) is no leak, so a smaller figure passes.
inline bool Steady(const ProcessUsage& early, const ProcessUsage& end)
{
    const double bytes = static_cast<double>(early.privateBytes);
    return early.userObjects == end.userObjects && early.gdiObjects == end.gdiObjects &&
           static_cast<double>(end.privateBytes) <= bytes * 1.01;
}

}  // namespace bench

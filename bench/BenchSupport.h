#pragma once
// What the benchmark programs share: timing by batches with the median taken,
// table rows, and a process's use of objects, memory, handles and threads,
// settled and compared. Starting, waiting for and stopping programs is the
// Win32 test library's (tests/support/win32/), as are the object counts.

#include "support/win32/ProcessObjects.h"

#include <windows.h>
#include <tlhelp32.h>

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
    double ratio = 0;  // median of the ratios of the pairs of batches
};

// Batches of the floor and of the measured operation alternate, so that any
// drift of the machine falls on both alike; between() runs outside the clock
// after each pair (e.g. to let pending paints happen). The ratio is taken
// pair by pair: on a shared machine the load changes within a run, and two
// batches next to each other see the same load.
template <typename Floor, typename Measured, typename Between>
Comparison Compare(Floor&& floor, Measured&& measured, Between&& between, int batches, int callsPerBatch)
{
    std::vector<double> floorTimes, measuredTimes, ratios;
    for (int b = 0; b < batches; ++b) {
        floorTimes.push_back(TimeBatch(floor, callsPerBatch));
        between();
        measuredTimes.push_back(TimeBatch(measured, callsPerBatch));
        between();
        ratios.push_back(floorTimes.back() > 0 ? measuredTimes.back() / floorTimes.back() : 0);
    }
    return {Median(measuredTimes), Median(floorTimes), Median(ratios)};
}

// One row of the results table: figure, Velta, floor, ratio, target, verdict.
inline void PrintRow(const char* figure, double value, double floor, double ratio, const char* unit, double target)
{
    std::printf("| %s | %.2f %s | %.2f %s | %.2f | <= %.1f | %s |\n", figure, value, unit, floor, unit, ratio, target,
                ratio <= target ? "holds" : "FAILS");
    std::fflush(stdout);
}

inline void PrintRow(const char* figure, double value, double floor, const char* unit, double target)
{
    PrintRow(figure, value, floor, floor > 0 ? value / floor : 0, unit, target);
}

inline void PrintRow(const char* figure, const Comparison& c, const char* unit, double target)
{
    PrintRow(figure, c.measured, c.floor, c.ratio, unit, target);
}

// One row of a design that was not chosen: its figures, and instead of a
// verdict the reason it lost to the chosen design's ratio.
inline void PrintNotChosenRow(const char* figure, const Comparison& c, const char* unit, double chosenRatio)
{
    const double value = c.measured, floor = c.floor, ratio = c.ratio;
    const char* why = ratio > chosenRatio * 1.05 ? "slower than" : "no clear gain over";
    std::printf("| %s | %.2f %s | %.2f %s | %.2f | - | not chosen: %s the framework memo (%.2f against %.2f) |\n",
                figure, value, unit, floor, unit, ratio, why, ratio, chosenRatio);
    std::fflush(stdout);
}

// Threads of a process, from a snapshot of the system's threads.
inline DWORD Threads(DWORD processId)
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return 0;
    DWORD count = 0;
    THREADENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
        count += entry.th32OwnerProcessID == processId;
    CloseHandle(snapshot);
    return count;
}

// Handles of a process. Wine answers GetProcessHandleCount with 0, so there
// the process's entries in the system's handle list are counted instead.
inline DWORD Handles(HANDLE process)
{
    DWORD count = 0;
    if (GetProcessHandleCount(process, &count) && count)
        return count;
    using QuerySystem = LONG(WINAPI*)(ULONG, PVOID, ULONG, PULONG);
    const auto query = reinterpret_cast<QuerySystem>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
    struct HandleEntry {
        ULONG processId;
        BYTE objectType, flags;
        USHORT handle;
        PVOID object;
        ACCESS_MASK access;
    };
    const ULONG systemHandleInformation = 16;
    const LONG lengthMismatch = static_cast<LONG>(0xC0000004);
    std::vector<char> list(1 << 16);
    LONG status = lengthMismatch;
    while (query && status == lengthMismatch && list.size() < (1u << 26)) {
        list.resize(list.size() * 4);
        status = query(systemHandleInformation, list.data(), static_cast<ULONG>(list.size()), nullptr);
    }
    if (!query || status != 0)
        return 0;
    const ULONG entries = *reinterpret_cast<const ULONG*>(list.data());
    const auto* entry = reinterpret_cast<const HandleEntry*>(list.data() + sizeof(ULONG_PTR));
    const DWORD processId = GetProcessId(process);
    for (ULONG i = 0; i < entries; ++i)
        count += entry[i].processId == processId;
    return count;
}

struct ProcessUsage {
    DWORD userObjects;
    DWORD gdiObjects;
    SIZE_T privateBytes;
    DWORD handles;
    DWORD threads;
};

inline ProcessUsage Usage(HANDLE process)
{
    return {UserObjects(process), GdiObjects(process), PrivateBytes(process), Handles(process),
            Threads(GetProcessId(process))};
}

// The median of nine samples a little over a second apart in all, so that
// what a process holds only for a moment (a sound being played on a thread
// of its own) does not count.
inline ProcessUsage SettledUsage(HANDLE process)
{
    std::vector<ProcessUsage> samples;
    for (int i = 0; i < 9; ++i) {
        samples.push_back(Usage(process));
        Sleep(130);
    }
    const auto median = [&](auto field) {
        std::vector<double> values;
        for (const ProcessUsage& u : samples)
            values.push_back(static_cast<double>(u.*field));
        return Median(values);
    };
    return {static_cast<DWORD>(median(&ProcessUsage::userObjects)),
            static_cast<DWORD>(median(&ProcessUsage::gdiObjects)),
            static_cast<SIZE_T>(median(&ProcessUsage::privateBytes)),
            static_cast<DWORD>(median(&ProcessUsage::handles)), static_cast<DWORD>(median(&ProcessUsage::threads))};
}

inline std::string Describe(const ProcessUsage& u)
{
    char text[160];
    std::snprintf(text, sizeof text, "USER %lu, GDI %lu, private bytes %lu, handles %lu, threads %lu",
                  static_cast<unsigned long>(u.userObjects), static_cast<unsigned long>(u.gdiObjects),
                  static_cast<unsigned long>(u.privateBytes), static_cast<unsigned long>(u.handles),
                  static_cast<unsigned long>(u.threads));
    return text;
}

// Windows and GDI objects are made and freed by the program alone: after the
// warm-up their counts stay exactly as they were.
inline bool SameObjects(const ProcessUsage& early, const ProcessUsage& end)
{
    return early.userObjects == end.userObjects && early.gdiObjects == end.gdiObjects;
}

}  // namespace bench

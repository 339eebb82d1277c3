#pragma once
// What the benchmark programs share: timing by batches with the median taken,
// table rows, and the object and memory counts of a process.

#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>
#include <winternl.h>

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
    std::printf("| %s | %.2f %s | %.2f %s | %.2f | <= %.1f | %s |\n", figure, value, unit, floor, unit, ratio,
                target, ratio <= target ? "holds" : "FAILS");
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

// Drains the thread's queue: paints, timers and whatever else is pending.
inline void PumpMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// Committed private memory of a process: what Windows reports as private
// bytes, summed from the address space itself because Wine reports 0.
inline SIZE_T PrivateBytes(HANDLE process)
{
    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof counters;
    if (GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters) &&
        counters.PrivateUsage != 0)
        return counters.PrivateUsage;
    SIZE_T total = 0;
    MEMORY_BASIC_INFORMATION region;
    for (char* address = nullptr; VirtualQueryEx(process, address, &region, sizeof region) == sizeof region;
         address = static_cast<char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
            total += region.RegionSize;
        if (static_cast<char*>(region.BaseAddress) + region.RegionSize <= address)
            break;
    }
    return total;
}

// GDI objects of a process. Wine answers GetGuiResources with 0, so there
// the entries of the process's GDI handle table (the table the process
// environment block points to, 24-byte entries with the type at byte 14) are
// counted instead.
inline DWORD GdiObjects(HANDLE process)
{
    if (DWORD n = GetGuiResources(process, GR_GDIOBJECTS))
        return n;
    using QueryProcess = LONG(WINAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
    const auto query = reinterpret_cast<QueryProcess>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION basic = {};
    if (!query || query(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0)
        return 0;
    const size_t tableOffsetInPeb = 0x94, entrySize = 24, typeOffset = 14, entries = 65536;
    DWORD table = 0;
    if (!ReadProcessMemory(process, static_cast<char*>(static_cast<void*>(basic.PebBaseAddress)) + tableOffsetInPeb,
                           &table, sizeof table, nullptr) ||
        !table)
        return 0;
    std::vector<unsigned char> bytes(entrySize * entries);
    SIZE_T read = 0;
    ReadProcessMemory(process, reinterpret_cast<void*>(static_cast<uintptr_t>(table)), bytes.data(), bytes.size(),
                      &read);
    DWORD count = 0;
    for (size_t i = 0; (i + 1) * entrySize <= read; ++i)
        count += bytes[i * entrySize + typeOffset] != 0;
    return count;
}

// The folder of the running benchmark program, with a trailing backslash;
// the benchmark programs sit in build/win32/bench, velta.exe one above.
inline std::string ProgramFolder()
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    return folder.substr(0, folder.find_last_of('\\') + 1);
}

inline PROCESS_INFORMATION Start(const std::string& commandLine)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    std::string line = commandLine;
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::fprintf(stderr, "bench: cannot start %s (error %lu)\n", commandLine.c_str(), GetLastError());
        std::exit(2);
    }
    return process;
}

// The visible top-level window of the given class that belongs to the process, or null.
inline HWND VisibleWindowOf(const char* className, DWORD processId)
{
    for (HWND w = FindWindowExA(nullptr, nullptr, className, nullptr); w;
         w = FindWindowExA(nullptr, w, className, nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == processId && IsWindowVisible(w))
            return w;
    }
    return nullptr;
}

// Polls without pause until the window shows; null after timeoutMs.
inline HWND WaitForWindow(const char* className, DWORD processId, double timeoutMs = 10000)
{
    const double end = Now() + timeoutMs * 1000;
    while (Now() < end)
        if (HWND w = VisibleWindowOf(className, processId))
            return w;
    return nullptr;
}

inline void Stop(PROCESS_INFORMATION& process)
{
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    process = {};
}

struct WindowCount {
    DWORD processId;
    DWORD count;
};

inline BOOL CALLBACK CountChild(HWND window, LPARAM parameter)
{
    auto& c = *reinterpret_cast<WindowCount*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    c.count += owner == c.processId;
    return TRUE;
}

inline BOOL CALLBACK CountTopLevel(HWND window, LPARAM parameter)
{
    CountChild(window, parameter);
    EnumChildWindows(window, CountChild, parameter);
    return TRUE;
}

// USER objects of a process. Wine answers GetGuiResources with 0, so there
// the process's windows (top-level and child) are counted instead: they are
// the USER objects a form and its controls create.
inline DWORD UserObjects(HANDLE process)
{
    if (DWORD n = GetGuiResources(process, GR_USEROBJECTS))
        return n;
    WindowCount c = {GetProcessId(process), 0};
    EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&c));
    return c.count;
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

// The report in the memo: four lines with their labels, each ended by CR LF.
inline bool WellFormedReport(const std::string& text, const char* const labels[4])
{
    size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        const std::string head = std::string(labels[i]) + "\t:";
        if (text.compare(at, head.size(), head) != 0)
            return false;
        const size_t end = text.find("\r\n", at);
        if (end == std::string::npos || text.find_first_of("\r\n", at) != end)
            return false;
        at = end + 2;
    }
    return at == text.size();
}

// Closes and counts the error boxes (dialog windows) that a process opens, so
// that a run with an error goes on to its verdict instead of waiting on a box.
class ErrorBoxWatch {
public:
    explicit ErrorBoxWatch(DWORD processId) : processId_(processId)
    {
        thread_ = CreateThread(nullptr, 0, Watch, this, 0, nullptr);
    }
    ~ErrorBoxWatch()
    {
        stop_ = true;
        WaitForSingleObject(thread_, INFINITE);
        CloseHandle(thread_);
    }
    ErrorBoxWatch(const ErrorBoxWatch&) = delete;
    ErrorBoxWatch& operator=(const ErrorBoxWatch&) = delete;
    long Boxes() const { return boxes_; }

private:
    static DWORD WINAPI Watch(void* parameter)
    {
        auto* self = static_cast<ErrorBoxWatch*>(parameter);
        while (!self->stop_) {
            EnumWindows(CloseBox, reinterpret_cast<LPARAM>(self));
            Sleep(100);
        }
        return 0;
    }
    static BOOL CALLBACK CloseBox(HWND window, LPARAM parameter)
    {
        auto* self = reinterpret_cast<ErrorBoxWatch*>(parameter);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        char className[16] = {};
        GetClassNameA(window, className, sizeof className);
        if (owner == self->processId_ && IsWindowVisible(window) && std::string(className) == "#32770" &&
            window != self->last_) {
            self->last_ = window;
            ++self->boxes_;
            char text[512] = {};
            GetWindowTextA(GetDlgItem(window, 0xFFFF), text, sizeof text);
            std::fprintf(stderr, "bench: error box: %s\n", text);
            PostMessageA(window, WM_CLOSE, 0, 0);
        }
        return TRUE;
    }

    DWORD processId_;
    HANDLE thread_ = nullptr;
    volatile bool stop_ = false;
    volatile long boxes_ = 0;
    HWND last_ = nullptr;
};

}  // namespace bench

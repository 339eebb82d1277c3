#include "support/win32/ProcessObjects.h"

#include <psapi.h>
#include <winternl.h>

#include <cstdint>
#include <vector>

namespace {

struct WindowCount {
    DWORD processId;
    DWORD count;
};

BOOL CALLBACK CountChild(HWND window, LPARAM parameter)
{
    auto& c = *reinterpret_cast<WindowCount*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    c.count += owner == c.processId;
    return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND window, LPARAM parameter)
{
    CountChild(window, parameter);
    EnumChildWindows(window, CountChild, parameter);
    return TRUE;
}

}  // namespace

// Wine answers GetGuiResources with 0, so there the process's windows
// (top-level and child) are counted instead: they are the USER objects a
// form and its controls create.
DWORD UserObjects(HANDLE process)
{
    if (DWORD n = GetGuiResources(process, GR_USEROBJECTS))
        return n;
    WindowCount c = {GetProcessId(process), 0};
    EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&c));
    return c.count;
}

// Wine answers GetGuiResources with 0, so there the entries of the
// process's GDI handle table (the table the process environment block
// points to, 24-byte entries with the type at byte 14) are counted instead.
DWORD GdiObjects(HANDLE process)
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

// Committed private memory: what Windows reports as private bytes, summed
// from the address space itself because Wine reports 0.
SIZE_T PrivateBytes(HANDLE process)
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

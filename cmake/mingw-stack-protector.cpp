// Linked into the mingw-w64 build of velta.exe only: a toolchain setting, not
// part of the program.
//
// Code compiled with -fstack-protector-strong keeps a copy of
// __stack_chk_guard below its local arrays and calls __stack_chk_fail when
// that copy was overwritten before the function returns. The definitions in
// gcc's libssp seed the guard with CryptGenRandom, which would make velta.exe
// import advapi32, and report on stderr, which a GUI program does not have.
// These seed it as the system's own stack checks do on systems that give no
// random seed (time, process and thread ids, counters, where the stack lies),
// and end the process at once with the system's code for an overrun stack
// buffer. This file is compiled without the stack protector: the function
// that changes the guard cannot be checked against it.
#include <windows.h>

#include <cstdint>

extern "C" {

// Seeded before WinMain; the value in the file serves only until then.
std::uintptr_t __stack_chk_guard = 0xBB40E64E;

[[noreturn]] void __stack_chk_fail()
{
    const UINT stackBufferOverrun = 0xC0000409;
    ::TerminateProcess(::GetCurrentProcess(), stackBufferOverrun);
    ::ExitProcess(stackBufferOverrun);
}

}  // extern "C"

namespace {

std::uintptr_t UnpredictableValue()
{
    FILETIME time;
    ::GetSystemTimeAsFileTime(&time);
    LARGE_INTEGER counter;
    ::QueryPerformanceCounter(&counter);
    const std::uintptr_t value = time.dwLowDateTime ^ time.dwHighDateTime ^ ::GetCurrentProcessId() ^
                                 ::GetCurrentThreadId() ^ ::GetTickCount() ^ counter.LowPart ^ counter.HighPart ^
                                 reinterpret_cast<std::uintptr_t>(&time);
    return value != 0 ? value : 0xBB40E64E;
}

// Static initialisers run one after another while the run-time library
// starts, so no function that checks the guard is in progress when it changes.
[[maybe_unused]] const bool guardSeeded = (__stack_chk_guard = UnpredictableValue(), true);

}  // namespace

#pragma once
// Programs of the host under Wine (Unix executables, the host's shell),
// started with the test's Unix environment: xclip, xdotool, ImageMagick.

#include "support/win32/TestPlatform.h"
#include "support/win32/Wait.h"

#include <windows.h>

#include <string>

// Starts a program of the host under Wine (a Unix executable, with the
// test's Unix environment), without waiting for it. Wine makes no Windows
// process of it: CreateProcess succeeds but leaves the handles and ids it
// returns as its stack held them. Nothing of it is closed: that would close
// whatever handle of the test's own has that value, such as Velta's process
// or the job that ends Velta when its handle closes.
inline bool StartHostProgram(std::string commandLine)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    return CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process) != FALSE;
}

// A name in the host's scratch folder for this call alone: process ids start
// afresh in every Wine server, so a test of another prefix, or a command of an
// earlier test that outlived its wait, may have had this process's id.
inline std::string HostScratchName(const std::string& kind)
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return HostScratchFolder() + "/velta-" + kind + "-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(now.QuadPart);
}

// Runs a command of the host's shell (/bin/sh -c) and waits at most
// timeoutMs for it; false when it did not end in time. A host program has
// no handle to wait on, so the command marks its end with a file of its own.
inline bool RunHostShell(const std::string& command, int timeoutMs = Patience)
{
    const std::string marker = HostScratchName("test") + ".done";
    const std::string windowsMarker = WinePath(marker);
    DeleteFileA(windowsMarker.c_str());
    if (!StartHostProgram("/bin/sh -c \"" + command + "; touch " + marker + "\""))
        return false;
    const bool ended = WaitFor(
        [&] { return GetFileAttributesA(windowsMarker.c_str()) != INVALID_FILE_ATTRIBUTES; }, timeoutMs);
    DeleteFileA(windowsMarker.c_str());
    return ended;
}

// Starts a command of the host's shell in the background; it must end by itself.
inline bool StartHostShell(const std::string& command) { return StartHostProgram("/bin/sh -c \"" + command + "\""); }

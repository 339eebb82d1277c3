#pragma once
// Programs of the host under Wine (Unix executables, the host's shell),
// started with the test's Unix environment: xclip, xdotool, ImageMagick.
// None exists on Windows, and in the Windows mode (TestingAsWindows) a test
// must not reach for them: there each call fails the test that made it, so
// that a call without its guard shows under Wine as it would on Windows.

#include "support/win32/TestPlatform.h"
#include "support/win32/Wait.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <string>

namespace host_detail {

// Wine makes no Windows process of a host program: CreateProcess succeeds
// but leaves the handles and ids it returns as its stack held them. Nothing
// of it is closed: that would close whatever handle of the test's own has
// that value, such as Velta's process or the job that ends Velta when its
// handle closes.
inline bool Start(std::string commandLine)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    return CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process) !=
           FALSE;
}

inline bool Allowed(const std::string& commandLine)
{
    if (!TestingAsWindows())
        return true;
    ADD_FAILURE() << "a program of the Unix side was called in the Windows mode, where none exists: " << commandLine;
    return false;
}

// A name in the host's scratch folder for this call alone: process ids start
// afresh in every Wine server, so a test of another prefix, or a command of an
// earlier test that outlived its wait, may have had this process's id.
inline std::string ScratchName(const std::string& kind)
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return HostScratchFolder() + "/velta-" + kind + "-" + std::to_string(GetCurrentProcessId()) + "-" +
           std::to_string(now.QuadPart);
}

// A host program has no handle to wait on: the command marks its end with a
// file of its own.
inline bool RunShell(const std::string& command, int timeoutMs)
{
    const std::string marker = ScratchName("test") + ".done";
    const std::string windowsMarker = WinePath(marker);
    DeleteFileA(windowsMarker.c_str());
    if (!Start("/bin/sh -c \"" + command + "; touch " + marker + "\""))
        return false;
    const bool ended =
        WaitFor([&] { return GetFileAttributesA(windowsMarker.c_str()) != INVALID_FILE_ATTRIBUTES; }, timeoutMs);
    DeleteFileA(windowsMarker.c_str());
    return ended;
}

}  // namespace host_detail

// Starts a program of the host under Wine (a Unix executable, with the
// test's Unix environment), without waiting for it.
inline bool StartHostProgram(const std::string& commandLine)
{
    return host_detail::Allowed(commandLine) && host_detail::Start(commandLine);
}

inline std::string HostScratchName(const std::string& kind) { return host_detail::ScratchName(kind); }

// Runs a command of the host's shell (/bin/sh -c) and waits at most
// timeoutMs for it; false when it did not end in time.
inline bool RunHostShell(const std::string& command, int timeoutMs = Patience)
{
    return host_detail::Allowed(command) && host_detail::RunShell(command, timeoutMs);
}

// Starts a command of the host's shell in the background; it must end by itself.
inline bool StartHostShell(const std::string& command)
{
    return host_detail::Allowed(command) && host_detail::Start("/bin/sh -c \"" + command + "\"");
}

// The one host call made in the Windows mode too, and only under Wine: the
// X server's side of a key (xdotool), which Wine's own key state follows at
// each focus change whatever the test does. Not a check of the Unix side but
// a part of how Wine takes keys; on Windows it does nothing.
inline void RunXKeyboardCommand(const std::string& command)
{
    if (RunningUnderWine())
        host_detail::RunShell(command, Patience);
}

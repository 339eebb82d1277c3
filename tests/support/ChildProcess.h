#pragma once
// Programs a test starts and waits for. While a test waits, its thread's
// messages are handled: another process may be sending to the test's
// windows (the clipboard's owner, the window in front) and waiting for the
// answer.

#include <windows.h>

#include <string>

// Handles this thread's messages until the condition holds, at most
// timeoutMs; whether it holds.
template <class Condition>
bool WaitHandlingMessages(Condition condition, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
        if (condition())
            return true;
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= timeoutMs)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

inline bool Signalled(HANDLE object) { return WaitForSingleObject(object, 0) == WAIT_OBJECT_0; }

// A Windows program started by the test; one still running when the object
// ends is terminated, however the test ends.
class ChildProcess {
public:
    // Starts the command line; with a show state, as a shortcut that names
    // one starts the program (STARTF_USESHOWWINDOW).
    explicit ChildProcess(std::string commandLine, int showState = -1)
    {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        if (showState >= 0) {
            startup.dwFlags = STARTF_USESHOWWINDOW;
            startup.wShowWindow = static_cast<WORD>(showState);
        }
        if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &process_))
            process_ = {};
    }
    ~ChildProcess()
    {
        if (!Started())
            return;
        if (Running()) {
            TerminateProcess(process_.hProcess, 99);
            WaitForSingleObject(process_.hProcess, 5000);
        }
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return process_.hProcess != nullptr; }
    DWORD Id() const { return process_.dwProcessId; }
    bool Running() const { return Started() && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }
    // The exit code once the program has ended, waiting at most timeoutMs;
    // STILL_ACTIVE while it runs on, and for a program that never started.
    DWORD WaitForExit(DWORD timeoutMs)
    {
        DWORD code = STILL_ACTIVE;
        if (Started() && WaitHandlingMessages([this] { return Signalled(process_.hProcess); }, timeoutMs))
            GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }

private:
    PROCESS_INFORMATION process_{};
};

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

// Runs a command of the host's shell (/bin/sh -c) and waits at most
// timeoutMs for it; false when it did not end in time. A host program has
// no handle to wait on, so the command marks its end with a file, named for
// this call alone: process ids start afresh in every Wine server, so a test
// of another prefix, or a command of an earlier test that outlived its wait,
// may have had this process's id.
inline bool RunHostShell(const std::string& command, DWORD timeoutMs)
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    const std::string marker = "/tmp/velta-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                               std::to_string(now.QuadPart) + ".done";
    const std::string windowsMarker = "Z:" + marker;
    DeleteFileA(windowsMarker.c_str());
    if (!StartHostProgram("/bin/sh -c \"" + command + "; touch " + marker + "\""))
        return false;
    const bool ended = WaitHandlingMessages(
        [&] { return GetFileAttributesA(windowsMarker.c_str()) != INVALID_FILE_ATTRIBUTES; }, timeoutMs);
    DeleteFileA(windowsMarker.c_str());
    return ended;
}

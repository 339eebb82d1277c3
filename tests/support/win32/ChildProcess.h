#pragma once
// Windows programs a test starts and waits for.

#include "support/win32/Wait.h"

#include <windows.h>

#include <string>

inline bool Signalled(HANDLE object) { return WaitForSingleObject(object, 0) == WAIT_OBJECT_0; }

// One job for every program the test starts; closing its last handle (also
// when the test program is killed) ends every process in it, and the
// programs those start.
inline HANDLE TestJob()
{
    static HANDLE job = [] {
        HANDLE created = CreateJobObjectA(nullptr, nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        SetInformationJobObject(created, JobObjectExtendedLimitInformation, &limits, sizeof limits);
        return created;
    }();
    return job;
}

// A Windows program started by the test, in the test's job; one still
// running when the object ends is terminated, however the test ends.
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
        if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr,
                            &startup, &process_)) {
            process_ = {};
            return;
        }
        AssignProcessToJobObject(TestJob(), process_.hProcess);
        ResumeThread(process_.hThread);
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
    DWORD WaitForExit(int timeoutMs)
    {
        DWORD code = STILL_ACTIVE;
        if (Started() && WaitFor([this] { return Signalled(process_.hProcess); }, timeoutMs))
            GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }

private:
    PROCESS_INFORMATION process_{};
};

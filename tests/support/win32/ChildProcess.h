#pragma once
// Windows programs a test starts and waits for.

#include "support/win32/Wait.h"

#include <windows.h>

#include <cstddef>
#include <string>

inline bool Signalled(HANDLE object) { return WaitForSingleObject(object, 0) == WAIT_OBJECT_0; }

// One job for the test program and every program it starts, and the programs
// those start (Velta's Notepad): what is in it is the test's own, and nothing
// else on the desktop is. Closing its last handle (also when the test program
// is killed) ends every process in it.
inline HANDLE TestJob()
{
    static HANDLE job = [] {
        HANDLE created = CreateJobObjectA(nullptr, nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
        // Breaking away is allowed only for a program started so on purpose:
        // a test's stand-in for a program of the person's own.
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_BREAKAWAY_OK;
        SetInformationJobObject(created, JobObjectExtendedLimitInformation, &limits, sizeof limits);
        // The programs that the code under test starts itself (the help's
        // Notepad) come into the job with the test program.
        AssignProcessToJobObject(created, GetCurrentProcess());
        return created;
    }();
    return job;
}

// Whether a process is one of the test's own: in its job. Read from the
// job's list of processes (IsProcessInJob always answers no under Wine).
inline bool InTestJob(DWORD processId)
{
    // The ids are read through a pointer of their own: indexing the
    // structure's one-element array past its first lets the compiler stop
    // at the first.
    constexpr DWORD capacity = 256;
    constexpr size_t idsAt = offsetof(JOBOBJECT_BASIC_PROCESS_ID_LIST, ProcessIdList);
    alignas(ULONG_PTR) BYTE buffer[idsAt + capacity * sizeof(ULONG_PTR)] = {};
    auto* list = reinterpret_cast<JOBOBJECT_BASIC_PROCESS_ID_LIST*>(buffer);
    list->NumberOfAssignedProcesses = capacity;
    if (!QueryInformationJobObject(TestJob(), JobObjectBasicProcessIdList, buffer, sizeof buffer, nullptr))
        return false;
    const ULONG_PTR* ids = reinterpret_cast<const ULONG_PTR*>(buffer + idsAt);
    for (DWORD i = 0; i < list->NumberOfProcessIdsInList && i < capacity; ++i)
        if (ids[i] == processId)
            return true;
    return false;
}

// A Windows program started by the test, in the test's job; one still
// running when the object ends is terminated, however the test ends.
class ChildProcess {
public:
    // Starts the command line; with a show state, as a shortcut that names
    // one starts the program (STARTF_USESHOWWINDOW). Outside the job it
    // stands for a program of the person's own, which the test must leave be.
    enum Job { InTheTestJob, OutsideTheTestJob };
    explicit ChildProcess(std::string commandLine, int showState = -1, Job job = InTheTestJob)
    {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        if (showState >= 0) {
            startup.dwFlags = STARTF_USESHOWWINDOW;
            startup.wShowWindow = static_cast<WORD>(showState);
        }
        const DWORD flags = CREATE_SUSPENDED | (job == OutsideTheTestJob ? CREATE_BREAKAWAY_FROM_JOB : 0);
        if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, flags, nullptr, nullptr, &startup,
                            &process_)) {
            process_ = {};
            return;
        }
        if (job == InTheTestJob)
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
    HANDLE Handle() const { return process_.hProcess; }
    bool Running() const { return Started() && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }
    // Whether the program has taken its start-up messages and waits for
    // input (or is a program without a message queue) within timeoutMs.
    bool WaitUntilIdle(int timeoutMs)
    {
        return Started() &&
               WaitFor([this] { return WaitForInputIdle(process_.hProcess, 0) != WAIT_TIMEOUT; }, timeoutMs);
    }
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

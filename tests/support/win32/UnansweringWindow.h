#pragma once
// Starts unanswering_window.exe (found relative to the test program by
// VELTA_UNANSWERING_WINDOW_RELATIVE): windows of another program that do not
// answer for the given time. It ends with the object, however the test ends.

#include "support/win32/ChildProcess.h"
#include "support/win32/TestPlatform.h"

#include <windows.h>

#include <string>

class UnansweringWindow {
public:
    // kind: "notepad" or "velta"; the program answers again after hangMs.
    UnansweringWindow(const char* kind, int hangMs)
        : readyName_("VeltaTestUnanswering" + std::to_string(GetCurrentProcessId())),
          ready_(CreateEventA(nullptr, TRUE, FALSE, readyName_.c_str())),
          process_("\"" + BesideTestProgram(VELTA_UNANSWERING_WINDOW_RELATIVE) + "\" " + kind + " " + readyName_ + " " +
                   std::to_string(hangMs))
    {
        started = process_.Started() && WaitFor([this] { return Signalled(ready_); });
    }
    ~UnansweringWindow() { CloseHandle(ready_); }
    UnansweringWindow(const UnansweringWindow&) = delete;
    UnansweringWindow& operator=(const UnansweringWindow&) = delete;

    // A top-level window of this class belonging to the program, or null.
    HWND Find(const char* className) const
    {
        for (HWND window = FindWindowExA(nullptr, nullptr, className, nullptr); window;
             window = FindWindowExA(nullptr, window, className, nullptr)) {
            DWORD processId = 0;
            GetWindowThreadProcessId(window, &processId);
            if (processId == process_.Id())
                return window;
        }
        return nullptr;
    }

    bool started = false;  // its windows exist, and it has stopped answering

private:
    std::string readyName_;
    HANDLE ready_;
    ChildProcess process_;
};

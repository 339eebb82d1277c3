#pragma once
// Starts unanswering_window.exe (built beside the tests, its path given by
// VELTA_UNANSWERING_WINDOW): windows of another program that do not answer
// for the given time. It ends with the object, however the test ends.

#include <windows.h>

#include <string>

class UnansweringWindow {
public:
    // kind: "notepad" or "velta"; the program answers again after hangMs.
    UnansweringWindow(const char* kind, int hangMs)
    {
        const std::string readyName = "VeltaTestUnanswering" + std::to_string(GetCurrentProcessId());
        HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, readyName.c_str());
        std::string command = "\"" + DosPath(VELTA_UNANSWERING_WINDOW) + "\" " + kind + " " + readyName + " " +
                              std::to_string(hangMs);
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        if (CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                           &process_))
            started = WaitForSingleObject(ready, 10000) == WAIT_OBJECT_0;
        CloseHandle(ready);
    }
    ~UnansweringWindow()
    {
        if (!process_.hProcess)
            return;
        TerminateProcess(process_.hProcess, 99);
        WaitForSingleObject(process_.hProcess, 5000);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    UnansweringWindow(const UnansweringWindow&) = delete;
    UnansweringWindow& operator=(const UnansweringWindow&) = delete;

    // A top-level window of this class belonging to the program, or null.
    HWND Find(const char* className) const
    {
        for (HWND window = FindWindowExA(nullptr, nullptr, className, nullptr); window;
             window = FindWindowExA(nullptr, window, className, nullptr)) {
            DWORD processId = 0;
            GetWindowThreadProcessId(window, &processId);
            if (processId == process_.dwProcessId)
                return window;
        }
        return nullptr;
    }

    bool started = false;  // its windows exist, and it has stopped answering

private:
    static std::string DosPath(std::string path)
    {
        for (char& c : path)
            if (c == '/')
                c = '\\';
        return "Z:" + path;
    }

    PROCESS_INFORMATION process_ = {};
};

/*
 * A thread started by the constructor looks through the top-level windows, pausing 100 ms between
 * passes, until the destructor sets stop_ and waits for it to end. A visible dialog of the watched
 * process is counted, its message written to stderr and its closing requested.
 */
#pragma once
// Closes and counts the error boxes (dialog windows) that a process opens, so
// that a run with an error goes on to its verdict instead of waiting on a box.

#include <windows.h>

#include <cstdio>
#include <string>

class ErrorBoxWatch {
public:
    explicit ErrorBoxWatch(DWORD processId) : processId_(processId)
    {
        thread_ = CreateThread(nullptr, 0, Watch, this, 0, nullptr);
    }
    ~ErrorBoxWatch()
    {
        stop_ = true;
        // The thread works on this object through a plain pointer, so it must have ended before
        // the members go.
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
        // A longer class name is cut to 15 characters, which still cannot equal "#32770".
        GetClassNameA(window, className, sizeof className);
        if (owner == self->processId_ && IsWindowVisible(window) && std::string(className) == "#32770" &&
            window != self->last_) {
            // A box may still be visible at the next pass; remembering its handle keeps it from
            // being counted twice.
            self->last_ = window;
            ++self->boxes_;
            char text[512] = {};
            GetWindowTextA(GetDlgItem(window, 0xFFFF), text, sizeof text);
            std::fprintf(stderr, "error box: %s\n", text);
            // Posted, not sent, so the watcher never waits for the box's thread to answer.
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

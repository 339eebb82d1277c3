#pragma once
// Closes and counts the error boxes (dialog windows) that a process opens, so
// that a run with an error goes on to its verdict instead of waiting on a box.

#include "support/win32/DesktopWindows.h"

#include <windows.h>

#include <cstdio>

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
            for (HWND box : ShownBoxes(self->processId_))
                self->Close(box);
            Sleep(100);
        }
        return 0;
    }
    void Close(HWND box)
    {
        if (box == last_)
            return;
        last_ = box;
        ++boxes_;
        char text[512] = {};
        GetWindowTextA(GetDlgItem(box, 0xFFFF), text, sizeof text);
        std::fprintf(stderr, "error box: %s\n", text);
        PostMessageA(box, WM_CLOSE, 0, 0);
    }

    DWORD processId_;
    HANDLE thread_ = nullptr;
    volatile bool stop_ = false;
    volatile long boxes_ = 0;
    HWND last_ = nullptr;
};

#pragma once
// The system refusing the windows of one class, on this thread, for the
// object's lifetime: a CBT hook vetoes their creation, so that a test shows
// what a program does when the system will not give it a window.

#include "support/win32/DesktopWindows.h"

#include <windows.h>

#include <string>

class RefusedWindows {
public:
    explicit RefusedWindows(const std::string& className)
    {
        refusedClass_ = className;
        hook_ = SetWindowsHookExA(WH_CBT, Veto, nullptr, GetCurrentThreadId());
    }
    ~RefusedWindows()
    {
        if (hook_)
            UnhookWindowsHookEx(hook_);
    }
    RefusedWindows(const RefusedWindows&) = delete;
    RefusedWindows& operator=(const RefusedWindows&) = delete;
    bool Installed() const { return hook_ != nullptr; }

private:
    static LRESULT CALLBACK Veto(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HCBT_CREATEWND && ClassName(reinterpret_cast<HWND>(wParam)) == refusedClass_)
            return 1;  // the creation fails
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline std::string refusedClass_;
    HHOOK hook_ = nullptr;
};

#pragma once
// Starts dpi_target.exe (found relative to the test program by
// VELTA_DPI_TARGET_RELATIVE): a window of another program that is aware of
// the resolution per monitor, for the system, or not at all. It closes and
// ends with the object.

#include "support/win32/ChildProcess.h"
#include "support/win32/DesktopWindows.h"
#include "support/win32/TestPlatform.h"

#include <windows.h>

#include <string>

class DpiTarget {
public:
    // awareness: "per-monitor", "system" or "unaware"; bounds in the
    // program's own coordinates.
    DpiTarget(const std::string& awareness, const RECT& bounds)
        : process_("\"" + BesideTestProgram(VELTA_DPI_TARGET_RELATIVE) + "\" " + awareness + " " +
                   std::to_string(bounds.left) + " " + std::to_string(bounds.top) + " " +
                   std::to_string(bounds.right - bounds.left) + " " + std::to_string(bounds.bottom - bounds.top))
    {
        PassTheFrontOn(process_.Id());
        window_ = WaitForShownWindow(process_.Id(), "VeltaDpiTarget");
    }
    ~DpiTarget()
    {
        // Closed rather than killed: killing the program in front leaves
        // Wine's keyboard input going nowhere for seconds.
        if (window_) {
            PostMessageA(window_, WM_CLOSE, 0, 0);
            process_.WaitForExit(3000);
        }
    }
    DpiTarget(const DpiTarget&) = delete;
    DpiTarget& operator=(const DpiTarget&) = delete;

    HWND Handle() const { return window_; }  // null when none showed
    // The resolution the program is told: the system's, or 96 where the
    // system stretches the program's windows instead.
    int ToldDpi() const { return static_cast<int>(Send(window_, WM_APP)); }

private:
    ChildProcess process_;
    HWND window_ = nullptr;
};

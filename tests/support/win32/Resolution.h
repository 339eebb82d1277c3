#pragma once
// The resolution of the test desktop.

#include <windows.h>

// The system dpi of processes started from now on (LogPixels under
// HKCU\Control Panel\Desktop); the earlier value is restored on destruction.
class LogPixels {
public:
    explicit LogPixels(DWORD dpi);
    ~LogPixels();
    LogPixels(const LogPixels&) = delete;
    LogPixels& operator=(const LogPixels&) = delete;

private:
    bool hadValue_ = false;
    DWORD previous_ = 0;
};

// Declares this program DPI aware as Velta declares itself: per monitor
// (version 2) where the system offers that, else for the whole system. It
// then reads every window's rectangles in the screen's own pixels.
void DeclareDpiAware();

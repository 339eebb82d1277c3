/*
 * Polls a condition between rounds of message handling; HoldsFor is the same wait for the opposite
 * condition, so it fails as soon as the condition breaks.
 */
#include "support/win32/Wait.h"

#include <windows.h>

namespace {

void PumpMessagesOf(HWND window)
{
    MSG msg;
    while (PeekMessageA(&msg, window, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

}  // namespace

void PumpMessages() { PumpMessagesOf(nullptr); }

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) { return WaitFor(nullptr, condition, timeoutMs); }

bool WaitFor(HWND window, const std::function<bool()>& condition, int timeoutMs)
{
    const DWORD start = GetTickCount();
    for (;;) {
        PumpMessagesOf(window);
        // Tested before the time is looked at, so even a timeout of 0 polls once.
        if (condition())
            return true;
        // The unsigned difference stays right when the tick count wraps to 0.
        if (static_cast<int>(GetTickCount() - start) >= timeoutMs)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

bool HoldsFor(const std::function<bool()>& condition, int durationMs)
{
    return !WaitFor([&] { return !condition(); }, durationMs);
}

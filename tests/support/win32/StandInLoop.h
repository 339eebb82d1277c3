// The message loop of a stand-in program (another program's window in a
// test): it answers its messages until it is told to quit, or for at most
// the given time, so that one a test forgot never outlives the test run.
#pragma once

#include <windows.h>

// 0 when told to quit, 3 when the time ran out.
inline int AnswerMessagesFor(DWORD milliseconds)
{
    const DWORD end = GetTickCount() + milliseconds;
    MSG msg;
    while (static_cast<LONG>(end - GetTickCount()) > 0) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT)
                return 0;
            DispatchMessageA(&msg);
        }
    }
    return 3;
}

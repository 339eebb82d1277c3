#include "ClipboardKeeper.h"

namespace {

// What the system leaves a closing console's programs is 5 s; the suites'
// programs end at once on the event.
constexpr DWORD SuitesEndAtClose = 2000;

}  // namespace

ClipboardKeeper::ClipboardKeeper(SavedClipboard& saved) : saved_(saved) { InitializeCriticalSection(&lock_); }

ClipboardKeeper::~ClipboardKeeper() { DeleteCriticalSection(&lock_); }

bool ClipboardKeeper::BeginSuites(HANDLE suites)
{
    EnterCriticalSection(&lock_);
    began_ = !stopped_;
    if (began_)
        suites_ = suites;
    LeaveCriticalSection(&lock_);
    return began_;
}

bool ClipboardKeeper::PutBack()
{
    EnterCriticalSection(&lock_);
    bool restored = true;
    if (began_ && !putBack_)
        restored = saved_.Restore();
    putBack_ = putBack_ || began_;
    LeaveCriticalSection(&lock_);
    return restored;
}

BOOL ClipboardKeeper::OnConsoleEvent(DWORD event)
{
    EnterCriticalSection(&lock_);
    stopped_ = true;
    const HANDLE suites = suites_;
    LeaveCriticalSection(&lock_);
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) {
        // Whatever the suites put on the clipboard after it went back would stay.
        if (suites)
            WaitForSingleObject(suites, SuitesEndAtClose);
        PutBack();
    }
    return TRUE;
}

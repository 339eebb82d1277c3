#pragma once
// The tester's clipboard over one kit run, shared by the run and the
// console's events: saved before the suites begin and put back once after
// them, however they end. Ctrl+C and Ctrl+Break leave the guard running: the
// suites' cmd asks whether to stop and ends, and the guard puts the
// clipboard back then. Closing the console gives the guard a few seconds
// before the system ends it: the clipboard goes back at once. Either event
// during the save stops the run before the suites begin, with the clipboard
// left as it is: nothing has changed it yet.

#include "SavedClipboard.h"

#include <windows.h>

class ClipboardKeeper {
public:
    explicit ClipboardKeeper(SavedClipboard& saved);
    ~ClipboardKeeper();
    ClipboardKeeper(const ClipboardKeeper&) = delete;
    ClipboardKeeper& operator=(const ClipboardKeeper&) = delete;

    // Whether the suites may begin: false once the tester stopped the run.
    // SUITES is their process, waited for when the console closes.
    bool BeginSuites(HANDLE suites);
    // Puts the saved clipboard back, the first time only, once the suites began.
    // False when it could not be put back.
    bool PutBack();
    // The console handler's work; TRUE for every event, so that the guard
    // stays to put the clipboard back.
    BOOL OnConsoleEvent(DWORD event);

private:
    SavedClipboard& saved_;
    CRITICAL_SECTION lock_;
    bool stopped_ = false;
    bool began_ = false;
    bool putBack_ = false;
    HANDLE suites_ = nullptr;
};

#include "triggers/Triggers.h"

namespace {

constexpr int Idle = 0;
constexpr int Busy = 1;

}  // namespace

// Once the close was asked, the program only ends.
PollBusyFlag::PollBusyFlag(TTimer& timer, const TApplication& application)
    : timer_(timer), taken_(timer.Tag != Busy && !application.Terminated())
{
    if (taken_)
        timer_.Tag = Busy;
}

PollBusyFlag::~PollBusyFlag()
{
    if (taken_)
        timer_.Tag = Idle;
}

HeldTriggers TriggersHeld(TApplication& application, DesktopServices& desktop, const TCheckBox& shiftTrigger,
                          const TCheckBox& printTrigger)
{
    HeldTriggers held;
    // The user is working in this program itself.
    if (application.Active())
        return held;
    // Only "down now" counts; "pressed since the last call" would fire for a
    // press that ended between two polls.
    held.shift = shiftTrigger.Checked() && desktop.GetAsyncKeyState(win::KeyShift) < 0;
    held.print = printTrigger.Checked() && application.Clipboard().HasFormat(win::FormatBitmap);
    return held;
}

void EmptyClipboardAfterPrintCapture(TApplication& application) { application.Clipboard().Clear(); }

void EmptyClipboardOnDeactivate(TApplication& application, const TTimer& timer, const TCheckBox& printTrigger)
{
    // A poll in progress (waiting for the clipboard, or showing its error)
    // has the clipboard to itself; the next poll removes a bitmap left behind.
    if (timer.Tag == Busy || application.Terminated())
        return;
    if (printTrigger.Checked())
        application.Clipboard().Clear();
}

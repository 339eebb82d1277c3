#include "triggers/TriggerPoller.h"

namespace {

constexpr int Idle = 0;
constexpr int Busy = 1;

// Releases the busy flag however the timer event ends.
class BusyFlag {
public:
    explicit BusyFlag(TTimer& timer) : timer_(timer) { timer_.Tag = Busy; }
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;
    ~BusyFlag() { timer_.Tag = Idle; }

private:
    TTimer& timer_;
};

}  // namespace

void HandleTimerEvent(TTimer& timer, TApplication& application, const std::function<void()>& poll)
{
    // Once the close was asked, the program only ends.
    if (timer.Tag == Busy || application.Terminated())
        return;
    BusyFlag busy(timer);
    try {
        poll();
    } catch (...) {
        // Left to the framework, the box would open with the flag released,
        // and every tick in its modal loop would poll and open one more.
        application.ShowException(CurrentError());
    }
}

void CheckTriggers(TApplication& application, DesktopServices& desktop, const TCheckBox& shiftTrigger,
                   const TCheckBox& printTrigger, const std::function<void()>& capture)
{
    // The user is working in this program itself.
    if (application.Active())
        return;
    // Only "down now" counts; "pressed since the last call" would fire for a
    // press that ended between two polls.
    if (shiftTrigger.Checked() && desktop.GetAsyncKeyState(win::KeyShift) < 0)
        capture();
    if (printTrigger.Checked() && application.Clipboard().HasFormat(win::FormatBitmap)) {
        capture();
        // Emptied so that the next Print Screen is seen as a new bitmap.
        application.Clipboard().Clear();
    }
}

void EmptyClipboardOnDeactivate(TApplication& application, const TTimer& timer, const TCheckBox& printTrigger)
{
    // A poll in progress (waiting for the clipboard, or showing its error)
    // has the clipboard to itself; the next poll removes a bitmap left behind.
    if (timer.Tag == Busy || application.Terminated())
        return;
    if (printTrigger.Checked())
        application.Clipboard().Clear();
}

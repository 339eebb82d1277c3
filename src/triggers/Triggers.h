#pragma once
// The trigger poller: the busy flag of a poll, and which triggers hold while
// another program is in front: the Shift key down, or a bitmap arrived on
// the clipboard, each trigger switched by its check box.

#include "forms/Application.h"
#include "forms/Components.h"
#include "platform/DesktopServices.h"

// The timer's busy flag (its Tag), taken for one poll and released however
// the poll ends. Not taken while it is set already (a timer event arriving
// during a poll, or while the poll's error box is open) nor once the
// application is ending: that event then polls nothing.
class PollBusyFlag {
public:
    PollBusyFlag(TTimer& timer, const TApplication& application);
    ~PollBusyFlag();
    PollBusyFlag(const PollBusyFlag&) = delete;
    PollBusyFlag& operator=(const PollBusyFlag&) = delete;
    bool Taken() const { return taken_; }

private:
    TTimer& timer_;
    bool taken_;
};

// The triggers that hold now: none while this program is the active
// application; the Shift trigger while the Shift key is down now, the Print
// trigger while a bitmap is on the clipboard. Each capture they ask for
// comes in this order, Shift first.
struct HeldTriggers {
    bool shift = false;
    bool print = false;
    int Captures() const { return int{shift} + int{print}; }
};
HeldTriggers TriggersHeld(TApplication& application, DesktopServices& desktop, const TCheckBox& shiftTrigger,
                          const TCheckBox& printTrigger);

// After the Print trigger's capture: the clipboard is emptied, so that the
// next Print Screen is seen as a new bitmap. Throws the clipboard error when
// it cannot be emptied.
void EmptyClipboardAfterPrintCapture(TApplication& application);

// On losing activation: with the Print trigger on, the clipboard is emptied,
// so that only a bitmap placed while another program is in front triggers a
// capture; not while a poll is busy (the timer's busy flag) nor once the
// application is ending. Throws the clipboard error when it cannot be emptied.
void EmptyClipboardOnDeactivate(TApplication& application, const TTimer& timer, const TCheckBox& printTrigger);

#pragma once
// The trigger poller: while another program is in front, a capture runs when
// the Shift key is down or a bitmap has arrived on the clipboard, each
// trigger switched by its check box.

#include "forms/Application.h"
#include "forms/Components.h"
#include "platform/DesktopServices.h"

#include <functional>

// One timer event. Returns at once while the timer's busy flag (its Tag) is
// set or once the application is ending; otherwise runs the poll with the flag set. An error that ends the poll
// (the clipboard's, or any other) is shown while the flag is still set, so
// that timer events arriving while the box is open return at once and the
// user sees one box at a time; the flag is released when the box is closed.
void HandleTimerEvent(TTimer& timer, TApplication& application, const std::function<void()>& poll);

// One check of both triggers, Shift first; the clipboard is emptied after a
// capture by the Print trigger. Throws the clipboard error when it cannot be
// emptied.
void CheckTriggers(TApplication& application, DesktopServices& desktop, const TCheckBox& shiftTrigger,
                   const TCheckBox& printTrigger, const std::function<void()>& capture);

// On losing activation: with the Print trigger on, the clipboard is emptied,
// so that only a bitmap placed while another program is in front triggers a
// capture; not while a poll is busy (the timer's busy flag) nor once the
// application is ending. Throws the clipboard error when it cannot be emptied.
void EmptyClipboardOnDeactivate(TApplication& application, const TTimer& timer, const TCheckBox& printTrigger);

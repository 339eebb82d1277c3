#include "ui/Unit1.h"

#include "Texts.h"
#include "forms/BuiltForm.h"
#include "forms/Exception.h"
#include "forms/Msg.h"
#include "report/Capture.h"
#include "triggers/Triggers.h"
#include "ui/CopyCommand.h"
#include "ui/HelpKey.h"

namespace {

// A component of another type than the form class declares is an error of
// the form resource.
template <typename T>
T* Find(BuiltForm& window, const char* name)
{
    T* component = dynamic_cast<T*>(&window.Component(name));
    if (!component)
        ThrowFormResourceError();
    return component;
}

}  // namespace

TFormVELTA* FormVELTA = nullptr;

const TPublishedMethod<TFormVELTA> TFormVELTA::Published[5] = {
    {"Timer1Timer", &TFormVELTA::Timer1Timer},
    {"ApplicationEvents1Deactivate", &TFormVELTA::ApplicationEvents1Deactivate},
    {"Button1Click", &TFormVELTA::Button1Click},
    {"Button2Click", &TFormVELTA::Button2Click},
    {"ApplicationEvents1Message", &TFormVELTA::ApplicationEvents1Message},
};

TFormVELTA::TFormVELTA(BuiltForm& window, TApplication& application, DesktopServices& desktop)
    : Timer1(Find<TTimer>(window, "Timer1")),
      ApplicationEvents1(Find<TApplicationEvents>(window, "ApplicationEvents1")),
      CheckBox1(Find<TCheckBox>(window, "CheckBox1")),
      CheckBox2(Find<TCheckBox>(window, "CheckBox2")),
      Memo1(Find<TMemo>(window, "Memo1")),
      Button1(Find<TButton>(window, "Button1")),
      Button2(Find<TButton>(window, "Button2")),
      window_(window),
      application_(application),
      desktop_(desktop)
{
    LastReport.clear();
    window_.SetTop(16);
    window_.SetLeft(16);
    desktop_.PlaySoundA(Texts::SoundStart);
}

// One poll: the busy flag, the triggers, the capture. An error that ends the
// poll (the clipboard's, or any other) is shown while the flag is still set,
// so that timer events arriving while the box is open return at once and the
// user sees one box at a time; the flag is released when the box is closed.
void TFormVELTA::Timer1Timer(TObject*)
{
    const PollBusyFlag busy(*Timer1, application_);
    if (!busy.Taken())
        return;
    try {
        PollTriggers();
    } catch (...) {
        // Left to the framework, the box would open with the flag released,
        // and every tick in its modal loop would poll and open one more.
        application_.ShowException(CurrentError());
    }
}

void TFormVELTA::ApplicationEvents1Deactivate(TObject*)
{
    EmptyClipboardOnDeactivate(application_, *Timer1, *CheckBox2);
}

void TFormVELTA::Button1Click(TObject*) { CopyReport(*CheckBox2, *Memo1, application_.Clipboard()); }

void TFormVELTA::Button2Click(TObject*) { window_.Close(); }

// Handled stays as it is: every message, F1 included, goes on to its normal processing.
void TFormVELTA::ApplicationEvents1Message(TMsg& Msg, bool&)
{
    if (IsHelpKey(Msg, application_, desktop_))
        OpenHelp(application_, desktop_);
}

// The triggers, then a capture for each that holds, Shift first.
void TFormVELTA::PollTriggers()
{
    const HeldTriggers held = TriggersHeld(application_, desktop_, *CheckBox1, *CheckBox2);
    for (int capture = 0; capture < held.Captures(); ++capture)
        CaptureForeground();
    if (held.print)
        EmptyClipboardAfterPrintCapture(application_);
}

void TFormVELTA::CaptureForeground() { CaptureForegroundInto(*Memo1, desktop_); }

#pragma once
// The real main form in a benchmark process: the framework's application
// object builds TFormVELTA from the form resource linked into the benchmark,
// on the real desktop services with the sound left out, and shows it as
// velta.exe does; the benchmark then drives its handlers itself instead of
// running the message loop. And the target: a window of another process.

#include "BenchSupport.h"

#include "Texts.h"
#include "forms/win32/ApplicationWindow.h"
#include "forms/win32/Controls.h"
#include "forms/win32/TimerControl.h"
#include "platform/win32/Win32DesktopServices.h"
#include "report/Capture.h"
#include "support/win32/ChildProcess.h"
#include "support/win32/DesktopWindows.h"
#include "support/win32/TestPlatform.h"
#include "support/win32/Wait.h"
#include "ui/Unit1.h"

namespace bench {

const char* const ReportLabels[4] = {Texts::LabelTitle, Texts::LabelClass, Texts::LabelWindow, Texts::LabelClient};

// The real desktop services with PlaySoundA doing nothing (a synchronous tick
// would dominate every figure it took part in). Counts the captures: each asks
// once for the foreground window, and nothing else of the program does.
class SilentDesktop : public Win32DesktopServices {
public:
    WindowHandle GetForegroundWindow() override
    {
        ++captures;
        return Win32DesktopServices::GetForegroundWindow();
    }
    void PlaySoundA(const char*) override { ++sounds; }
    long captures = 0;
    long sounds = 0;
};

class VeltaForm {
public:
    VeltaForm() : application_(GetModuleHandleA(nullptr), desktop_)
    {
        application_.Initialize();
        application_.SetTitle(Texts::ProgramTitle);
        application_.CreateForm(FormVELTA);
        form_ = FormVELTA;
        ShowWindow(application_.Handle(), SW_SHOWNA);
        application_.MainForm()->Show(SW_SHOWNORMAL);
        ::PumpMessages();
    }

    TFormVELTA& Form() { return *form_; }
    ApplicationWindow& Application() { return application_; }
    SilentDesktop& Desktop() { return desktop_; }
    HWND Handle() const { return application_.MainForm()->Handle(); }
    UINT TimerId() const { return dynamic_cast<TimerControl&>(*form_->Timer1).Id(); }
    HWND MemoHandle() const { return dynamic_cast<MemoControl&>(*form_->Memo1).Handle(); }
    long Captures() const { return desktop_.captures; }

    // Brings the window to the front and waits until the application object
    // has seen the change of activation: active when the window is the form.
    void BringToFrontAndSettle(HWND window)
    {
        const bool active = window == Handle();
        if (!BringToFront(window) || !WaitFor([&] { return application_.Active() == active; })) {
            std::fprintf(stderr, "bench: the application did not become %s\n", active ? "active" : "inactive");
            std::exit(2);
        }
    }

    void SetTriggers(bool shift, bool print)
    {
        form_->CheckBox1->SetChecked(shift);
        form_->CheckBox2->SetChecked(print);
    }

private:
    SilentDesktop desktop_;
    ApplicationWindow application_;
    TFormVELTA* form_ = nullptr;
};

// bench_target.exe started beside the benchmark and brought to the front.
class CaptureTarget {
public:
    CaptureTarget() : process_("\"" + BesideTestProgram("bench_target.exe") + "\"")
    {
        window_ = WaitForShownWindow(process_.Id(), "VeltaBenchTarget");
        if (!window_) {
            std::fprintf(stderr, "bench: the target window did not show\n");
            std::exit(2);
        }
    }
    HWND Handle() const { return window_; }

private:
    ChildProcess process_;
    HWND window_ = nullptr;
};

}  // namespace bench

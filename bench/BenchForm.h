#pragma once
// The real main form in a benchmark process: the framework's application
// object builds TFormVELTA from the form resource linked into the benchmark,
// on the real desktop services with the sound left out, and shows it as
// velta.exe does; the benchmark then drives its handlers itself instead of
// running the message loop. And the target: a window of another process.

#include "BenchSupport.h"

#include "forms/win32/ApplicationWindow.h"
#include "forms/win32/Controls.h"
#include "forms/win32/TimerControl.h"
#include "Texts.h"
#include "platform/win32/Win32DesktopServices.h"
#include "report/Capture.h"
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
        PumpMessages();
    }

    TFormVELTA& Form() { return *form_; }
    ApplicationWindow& Application() { return application_; }
    SilentDesktop& Desktop() { return desktop_; }
    HWND Handle() const { return application_.MainForm()->Handle(); }
    UINT TimerId() const { return dynamic_cast<TimerControl&>(*form_->Timer1).Id(); }
    HWND MemoHandle() const { return dynamic_cast<MemoControl&>(*form_->Memo1).Handle(); }
    long Captures() const { return desktop_.captures; }

    // Brings the window to the front and waits until the application object
    // has seen the change of activation.
    void BringToFront(HWND window, bool active)
    {
        for (int i = 0; i < 200 && (GetForegroundWindow() != window || application_.Active() != active); ++i) {
            SetForegroundWindow(window);
            PumpMessages();
            Sleep(10);
        }
        if (application_.Active() != active) {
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
    CaptureTarget() : process_(Start("\"" + ProgramFolder() + "bench_target.exe\""))
    {
        window_ = WaitForWindow("VeltaBenchTarget", process_.dwProcessId);
        if (!window_) {
            std::fprintf(stderr, "bench: the target window did not show\n");
            std::exit(2);
        }
    }
    ~CaptureTarget() { Stop(process_); }
    HWND Handle() const { return window_; }

private:
    PROCESS_INFORMATION process_;
    HWND window_ = nullptr;
};

}  // namespace bench

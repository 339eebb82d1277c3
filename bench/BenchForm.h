#pragma once
// The program's capture and poll code on a real window of the benchmark's
// own: a shown top-level window with a memo and the two trigger switches, a
// timer component for the busy flag, an application object whose activity
// the benchmark sets, and the real desktop services with the sound left out.
// And the target: a window of another process, kept in front.

#include "BenchSupport.h"

#include "platform/Texts.h"
#include "platform/Win32Clipboard.h"
#include "platform/Win32DesktopServices.h"
#include "report/Capture.h"
#include "triggers/TriggerPoller.h"

#include <functional>
#include <map>
#include <memory>

namespace bench {

const char* const ReportLabels[4] = {Texts::LabelTitle, Texts::LabelClass, Texts::LabelWindow, Texts::LabelClient};

// The real desktop services with PlaySoundA doing nothing: a synchronous
// tick would otherwise dominate every figure it takes part in.
class SilentDesktop : public Win32DesktopServices {
public:
    void PlaySoundA(const char*) override {}
};

// A multi-line read-only EDIT, rebuilt line by line.
class EditMemo : public TMemo {
public:
    explicit EditMemo(HWND edit) : edit_(edit) {}
    void Clear() override { SetWindowTextA(edit_, ""); }
    void AddLine(const AnsiString& line) override
    {
        const AnsiString text = line + "\r\n";
        const LRESULT end = GetWindowTextLengthA(edit_);
        SendMessageA(edit_, EM_SETSEL, end, end);
        SendMessageA(edit_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    }
    AnsiString Text() const override
    {
        AnsiString text(GetWindowTextLengthA(edit_), '\0');
        if (!text.empty())
            text.resize(GetWindowTextA(edit_, &text[0], static_cast<int>(text.size()) + 1));
        return text;
    }

private:
    HWND edit_;
};

class ButtonCheckBox : public TCheckBox {
public:
    explicit ButtonCheckBox(HWND button) : button_(button) {}
    bool Checked() const override { return SendMessageA(button_, BM_GETCHECK, 0, 0) == BST_CHECKED; }
    void SetChecked(bool checked) override { SendMessageA(button_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0); }

private:
    HWND button_;
};

class BenchApplication : public TApplication {
public:
    explicit BenchApplication(HWND owner) : clipboard_(owner) {}
    bool Active() const override { return active; }
    AnsiString ExeName() const override { return ""; }
    void ShowException(const Exception& error) override
    {
        ++errors;
        std::fprintf(stderr, "bench: error box: %s\n", error.Message.c_str());
    }
    TClipboard& Clipboard() override { return clipboard_; }
    bool active = true;
    int errors = 0;

private:
    Win32Clipboard clipboard_;
};

class BenchForm {
public:
    BenchForm()
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = "VeltaBenchHost";
        RegisterClassA(&wc);
        window_ = CreateWindowExA(0, wc.lpszClassName, "Velta bench", WS_OVERLAPPEDWINDOW, 16, 16, 486, 200,
                                  nullptr, nullptr, wc.hInstance, this);
        HWND edit = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "",
                                    WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | WS_VSCROLL, 8, 56, 460,
                                    100, window_, nullptr, wc.hInstance, nullptr);
        HWND shift = CreateWindowExA(0, "BUTTON", "Shift", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 8, 8, 200, 20,
                                     window_, nullptr, wc.hInstance, nullptr);
        HWND print = CreateWindowExA(0, "BUTTON", "Print", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 8, 30, 200, 20,
                                     window_, nullptr, wc.hInstance, nullptr);
        memo_ = std::make_unique<EditMemo>(edit);
        shiftTrigger_ = std::make_unique<ButtonCheckBox>(shift);
        printTrigger_ = std::make_unique<ButtonCheckBox>(print);
        application_ = std::make_unique<BenchApplication>(window_);
        SetTriggers(true, false);
        ShowWindow(window_, SW_SHOWNORMAL);
        UpdateWindow(window_);
        PumpMessages();
    }
    ~BenchForm() { DestroyWindow(window_); }

    HWND Handle() const { return window_; }
    TMemo& Memo() { return *memo_; }
    DesktopServices& Desktop() { return desktop_; }
    BenchApplication& Application() { return *application_; }
    int Captures() const { return captures_; }
    void SetActive(bool active) { application_->active = active; }
    void SetTriggers(bool shift, bool print)
    {
        shiftTrigger_->SetChecked(shift);
        printTrigger_->SetChecked(print);
    }

    // One timer event of the program: busy flag, then both triggers.
    void TimerEvent()
    {
        HandleTimerEvent(timer_, *application_, [this] {
            CheckTriggers(*application_, desktop_, *shiftTrigger_, *printTrigger_, [this] {
                ++captures_;
                CaptureForegroundInto(*memo_, desktop_);
            });
        });
    }

    // The handler of WM_TIMER with this identifier.
    void OnTimer(UINT_PTR id, std::function<void()> handler) { timers_[id] = std::move(handler); }

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCREATE)
            SetWindowLongPtrA(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
        auto* self = reinterpret_cast<BenchForm*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (message == WM_TIMER && self) {
            const auto handler = self->timers_.find(wParam);
            if (handler != self->timers_.end())
                handler->second();
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }

    HWND window_ = nullptr;
    SilentDesktop desktop_;
    std::unique_ptr<EditMemo> memo_;
    std::unique_ptr<ButtonCheckBox> shiftTrigger_, printTrigger_;
    std::unique_ptr<BenchApplication> application_;
    TTimer timer_;
    std::map<UINT_PTR, std::function<void()>> timers_;
    int captures_ = 0;
};

// bench_target.exe started beside the benchmark and brought to the front.
class CaptureTarget {
public:
    CaptureTarget() : process_(Start("\"" + ProgramFolder() + "bench_target.exe\""))
    {
        window_ = WaitForWindow("VeltaBenchTarget", process_.dwProcessId);
        for (int i = 0; i < 100 && GetForegroundWindow() != window_; ++i) {
            SetForegroundWindow(window_);
            PumpMessages();
            Sleep(20);
        }
        if (!window_ || GetForegroundWindow() != window_) {
            std::fprintf(stderr, "bench: the target window did not come to the front\n");
            std::exit(2);
        }
    }
    ~CaptureTarget() { Stop(process_); }
    HWND Handle() const { return window_; }
    HANDLE Process() const { return process_.hProcess; }

private:
    PROCESS_INFORMATION process_;
    HWND window_ = nullptr;
};

}  // namespace bench

// The cost of one capture and of one poll that finds no trigger, each
// against its floor, measured in the same run on the real main form:
// - a capture of the window in front (a window of another process) into the
//   form's memo, the sound left out, against the six system queries that a
//   capture makes;
// - one timer event of the form that polls and finds no trigger, while the
//   program is active and while it is not (no key down, no bitmap on the
//   clipboard), against one timer event whose handler does nothing.
// Then the capture again with other ways of filling the same edit control,
// to show what the memo's way of rebuilding costs.
// Usage: bench_calls.exe
#include "BenchForm.h"
#include "SoakSupport.h"

namespace {

// The six queries of one capture, straight to the system.
void SixQueries()
{
    HWND window = GetForegroundWindow();
    char text[1024];
    GetWindowTextA(window, text, sizeof text);
    GetClassNameA(window, text, sizeof text);
    RECT r;
    GetWindowRect(window, &r);
    GetWindowRect(window, &r);
    GetClientRect(window, &r);
}

// One timer event as the message loop takes it from the queue and hands it to the window.
void TimerEvent(HWND window, UINT_PTR id)
{
    PostMessageA(window, WM_TIMER, id, 0);
    MSG msg;
    while (PeekMessageA(&msg, window, WM_TIMER, WM_TIMER, PM_REMOVE))
        DispatchMessageA(&msg);
}

LRESULT CALLBACK EmptyTimerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER)
        return 0;
    return DefWindowProcA(window, message, wParam, lParam);
}

// A window whose timer handler does nothing: the floor of a timer event.
HWND EmptyTimerWindow()
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = EmptyTimerProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "VeltaBenchEmptyTimer";
    RegisterClassA(&wc);
    return CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, wc.hInstance, nullptr);
}

// The same edit control filled line by line at its end (EM_REPLACESEL).
class LineByLineMemo : public TMemo {
public:
    explicit LineByLineMemo(HWND edit) : edit_(edit) {}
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
        AnsiString text(static_cast<size_t>(GetWindowTextLengthA(edit_)) + 1, '\0');
        text.resize(static_cast<size_t>(GetWindowTextA(edit_, &text[0], static_cast<int>(text.size()))));
        return text;
    }

private:
    HWND edit_;
};

// The same edit control with the text kept in the object: the lines are
// collected and the control is set once, when the text is read back, and
// only when it differs from what the control shows.
class KeptTextMemo : public TMemo {
public:
    explicit KeptTextMemo(HWND edit) : edit_(edit) {}
    void Clear() override { text_.clear(); }
    void AddLine(const AnsiString& line) override { text_ += line + "\r\n"; }
    AnsiString Text() const override
    {
        if (text_ != shown_) {
            SetWindowTextA(edit_, text_.c_str());
            shown_ = text_;
        }
        return text_;
    }

private:
    HWND edit_;
    AnsiString text_;
    mutable AnsiString shown_ = "\n";  // never a memo's text: the first read sets the control
};

// The same edit control read back in full, its length first, at every step:
// when an update begins, before the text is shown, and at each read.
class FullReadMemo : public TMemo {
public:
    explicit FullReadMemo(HWND edit) : edit_(edit) {}
    void BeginUpdate() override { text_ = Held(); }
    void EndUpdate() override
    {
        if (text_ != Held())
            SetWindowTextA(edit_, text_.c_str());
    }
    void Clear() override { text_.clear(); }
    void AddLine(const AnsiString& line) override { text_ += line + "\r\n"; }
    AnsiString Text() const override { return Held(); }

private:
    AnsiString Held() const
    {
        AnsiString text(static_cast<size_t>(GetWindowTextLengthA(edit_)) + 1, '\0');
        text.resize(static_cast<size_t>(GetWindowTextA(edit_, &text[0], static_cast<int>(text.size()))));
        return text;
    }

    HWND edit_;
    AnsiString text_;
};

bench::Comparison MeasureCapture(TMemo& memo, DesktopServices& desktop)
{
    CaptureForegroundInto(memo, desktop);
    if (!bench::WellFormedReport(memo.Text(), bench::ReportLabels)) {
        std::fprintf(stderr, "bench: the capture gave no well-formed report\n");
        std::exit(2);
    }
    const auto capture = [&] { CaptureForegroundInto(memo, desktop); };
    return bench::Compare(SixQueries, capture, PumpMessages, 301, 10);
}

// An edit control with the memo's style, size and font beside it, that no
// memo logic drives: what setting four lines costs in itself.
HWND BareEditBeside(HWND memo)
{
    HWND form = GetParent(memo);
    RECT r;
    GetWindowRect(memo, &r);
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
    HWND edit = CreateWindowExA(GetWindowLongA(memo, GWL_EXSTYLE), "EDIT", "",
                                static_cast<DWORD>(GetWindowLongA(memo, GWL_STYLE)), r.left, r.top, r.right - r.left,
                                r.bottom - r.top, form, nullptr, GetModuleHandleA(nullptr), nullptr);
    SendMessageA(edit, WM_SETFONT, SendMessageA(memo, WM_GETFONT, 0, 0), FALSE);
    SetWindowPos(edit, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return edit;
}

// The window in front changes before every capture. The floor makes the
// change, the six queries and, where bareEdit is given, what no memo can
// avoid: one setting of a bare edit control's text with the same four lines.
bench::Comparison MeasureChangedCapture(TMemo& memo, DesktopServices& desktop, HWND target, long& step,
                                        HWND bareEdit = nullptr)
{
    const AnsiString lines = memo.Text();
    return bench::Compare(
        [&] {
            bench::ChangeTarget(target, ++step);
            SixQueries();
            if (bareEdit)
                SetWindowTextA(bareEdit, lines.c_str());
        },
        [&] {
            bench::ChangeTarget(target, ++step);
            CaptureForegroundInto(memo, desktop);
        },
        PumpMessages, 61, 5);
}

}  // namespace

int main()
{
    bench::VeltaForm velta;
    bench::CaptureTarget target;
    velta.BringToFrontAndSettle(target.Handle());
    TFormVELTA& form = velta.Form();

    std::printf("| figure | Velta | floor | ratio | target | |\n|---|---|---|---|---|---|\n");
    const auto capture = MeasureCapture(*form.Memo1, velta.Desktop());
    bench::PrintRow("one capture (memo rebuilt, sound excluded) vs the six system queries", capture, "us", 1.1);

    const HWND empty = EmptyTimerWindow();
    const auto emptyEvent = [&] { TimerEvent(empty, 1); };
    const auto pollEvent = [&] { TimerEvent(velta.Handle(), velta.TimerId()); };
    const auto nothingBetween = [] {};

    velta.BringToFrontAndSettle(velta.Handle());
    const long capturesBefore = velta.Captures();
    const auto active = bench::Compare(emptyEvent, pollEvent, nothingBetween, 301, 100);
    bench::PrintRow("one poll while active vs an empty timer event", active, "us", 1.2);

    velta.BringToFrontAndSettle(target.Handle());
    const auto shiftOnly = bench::Compare(emptyEvent, pollEvent, nothingBetween, 301, 100);
    bench::PrintRow("one poll while inactive, Shift trigger on (as at start), no key vs an empty timer event",
                    shiftOnly, "us", 1.2);
    velta.SetTriggers(true, true);
    velta.Application().Clipboard().Clear();
    const auto inactive = bench::Compare(emptyEvent, pollEvent, nothingBetween, 301, 100);
    bench::PrintRow("one poll while inactive, both triggers on, no key, no bitmap vs an empty timer event", inactive,
                    "us", 1.2);
    // The same poll against the floor that includes the two queries it cannot do without.
    const auto withQueries = bench::Compare(
        [&] {
            emptyEvent();
            GetAsyncKeyState(VK_SHIFT);
            IsClipboardFormatAvailable(CF_BITMAP);
        },
        pollEvent, nothingBetween, 301, 100);
    if (velta.Captures() != capturesBefore) {
        std::fprintf(stderr, "bench: a poll without key or bitmap captured\n");
        return 2;
    }
    velta.SetTriggers(true, false);

    std::printf("\n| capture | Velta | floor | ratio | target | |\n|---|---|---|---|---|---|\n");
    bench::PrintRow("(poll, both triggers on, vs an empty timer event + GetAsyncKeyState + IsClipboardFormatAvailable)",
                    withQueries, "us", 1.2);
    LineByLineMemo lineByLine(velta.MemoHandle());
    KeptTextMemo keptText(velta.MemoHandle());
    const auto lines = MeasureCapture(lineByLine, velta.Desktop());
    bench::PrintNotChosenRow("line by line at the end (EM_REPLACESEL)", lines, "us", capture.ratio);
    const auto kept = MeasureCapture(keptText, velta.Desktop());
    bench::PrintNotChosenRow("text kept, control set once when it differs", kept, "us", capture.ratio);
    FullReadMemo fullRead(velta.MemoHandle());
    const auto read = MeasureCapture(fullRead, velta.Desktop());
    bench::PrintNotChosenRow("control read back in full (its length, then its text) at every step", read, "us",
                             capture.ratio);
    long step = 0;
    const auto changed = MeasureChangedCapture(*form.Memo1, velta.Desktop(), target.Handle(), step);
    bench::PrintRow("framework memo, window changed (floor: change + six queries)", changed, "us", 1.3);
    const auto keptChanged = MeasureChangedCapture(keptText, velta.Desktop(), target.Handle(), step);
    bench::PrintNotChosenRow("text kept, window changed (floor: change + six queries)", keptChanged, "us",
                             changed.ratio);
    const HWND bareEdit = BareEditBeside(velta.MemoHandle());
    const auto changedSet = MeasureChangedCapture(*form.Memo1, velta.Desktop(), target.Handle(), step, bareEdit);
    bench::PrintRow("framework memo, window changed (floor: change + six queries + one setting of a bare edit)",
                    changedSet, "us", 1.3);
    const auto keptChangedSet = MeasureChangedCapture(keptText, velta.Desktop(), target.Handle(), step, bareEdit);
    bench::PrintNotChosenRow("text kept, window changed (floor: change + six queries + one setting of a bare edit)",
                             keptChangedSet, "us", changedSet.ratio);
    return 0;
}

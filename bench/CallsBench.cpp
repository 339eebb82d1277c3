// The cost of one capture and of one poll that finds no trigger, each
// against its floor, measured in the same run on real windows:
// - a capture of the window in front (a window of another process), with the
//   sound left out, against the six system queries that a capture makes;
// - one timer event that polls and finds no trigger, while this program is
//   active and while it is not (no key down, no bitmap on the clipboard),
//   against one timer event whose handler does nothing.
// Usage: bench_calls.exe
#include "BenchSupport.h"
#include "BenchForm.h"

#include "report/Capture.h"
#include "triggers/TriggerPoller.h"

namespace {

constexpr UINT_PTR EmptyTimer = 1;
constexpr UINT_PTR PollTimer = 2;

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

}  // namespace

int main()
{
    bench::BenchForm form;
    bench::CaptureTarget target;

    // A capture of an unchanged window: the memo is rebuilt and compared, no sound is due.
    CaptureForegroundInto(form.Memo(), form.Desktop());
    if (!bench::WellFormedReport(form.Memo().Text(), bench::ReportLabels)) {
        std::fprintf(stderr, "bench: the capture gave no well-formed report\n");
        return 2;
    }
    const auto capture = bench::Compare(SixQueries, [&] { CaptureForegroundInto(form.Memo(), form.Desktop()); },
                                        bench::PumpMessages, 301, 20);
    bench::PrintRow("one capture (sound excluded) vs the six system queries", capture.measured, capture.floor,
                    "us", 1.3);

    form.OnTimer(EmptyTimer, [] {});
    form.OnTimer(PollTimer, [&] { form.TimerEvent(); });
    const auto emptyEvent = [&] { TimerEvent(form.Handle(), EmptyTimer); };
    const auto pollEvent = [&] { TimerEvent(form.Handle(), PollTimer); };

    form.SetActive(true);
    const auto active = bench::Compare(emptyEvent, pollEvent, [] {}, 301, 200);
    bench::PrintRow("one poll while active vs an empty timer event", active.measured, active.floor, "us", 1.2);

    form.SetActive(false);
    form.SetTriggers(true, true);
    form.Application().Clipboard().Clear();
    const int capturesBefore = form.Captures();
    const auto inactive = bench::Compare(emptyEvent, pollEvent, [] {}, 301, 200);
    if (form.Captures() != capturesBefore) {
        std::fprintf(stderr, "bench: a poll without key or bitmap captured\n");
        return 2;
    }
    bench::PrintRow("one poll while inactive, no key, no bitmap vs an empty timer event", inactive.measured,
                    inactive.floor, "us", 1.2);
    return 0;
}

// The soak at full speed: the real main form's timer handler (busy flag,
// both triggers, captures into the framework's memo) called back to back,
// instead of every 55 ms, against a window of another process that changes
// title, position and size before every call, with Shift held (by the soak command) and, at every
// tenth call, a bitmap put on the clipboard for the Print trigger. The
// messages that pile up between two calls (paints, the form's own timer) are
// handled as the message loop would. This process's usage is sampled every
// 1,000 captures: its windows and GDI objects at the end must equal those
// after the warm-up, and its private bytes, handles and threads must not
// grow with the captures.
// Usage: bench_soak.exe [captures]
#include "BenchForm.h"
#include "SoakSupport.h"

#include "support/win32/ErrorBoxWatch.h"

int main(int argc, char** argv)
{
    const long wanted = argc > 1 ? std::atol(argv[1]) : 100000;
    if (!bench::ShiftIsHeld())
        return 2;
    bench::VeltaForm velta;
    bench::CaptureTarget target;
    TFormVELTA& form = velta.Form();
    velta.SetTriggers(true, true);
    velta.BringToFrontAndSettle(target.Handle());
    ErrorBoxWatch errorBoxes(GetCurrentProcessId());

    HANDLE self = GetCurrentProcess();
    bench::UsageLog usage(1000);
    long step = 0, wrong = 0, printCaptures = 0;
    const double start = bench::Now();
    while (velta.Captures() < wanted) {
        ++step;
        bench::ChangeTarget(target.Handle(), step);
        const bool print = step % 10 == 0 && clipboard::TryPutBitmap(velta.Handle());
        const long before = velta.Captures();
        form.Timer1Timer(form.Timer1);
        const long captures = velta.Captures() - before;
        const bool printed = print && captures == 2 && !bench::BitmapOnClipboard();
        printCaptures += printed;
        if (captures != (print ? 2 : 1) || (print && !printed) ||
            !bench::ReportOfStep(form.Memo1->Text(), bench::ReportLabels, step)) {
            if (++wrong <= 5)
                std::fprintf(stderr, "bench: step %ld: %ld captures, memo \"%s\"\n", step, captures,
                             form.Memo1->Text().c_str());
        }
        PumpMessages();
        if (before / 1000 != velta.Captures() / 1000)
            usage.Add(velta.Captures(), velta.Desktop().sounds, bench::Usage(self));
    }
    std::printf(
        "Soak of the capture code (real form and memo, timer handler called back to back): %ld captures "
        "(%ld by the Print trigger, %ld ticks heard) in %.0f s\n",
        velta.Captures(), printCaptures, velta.Desktop().sounds, (bench::Now() - start) / 1e6);
    const bool steady = usage.Report();
    const bool passed = steady && wrong == 0 && errorBoxes.Boxes() == 0 && printCaptures > 0;
    std::printf("  wrong memo or capture count: %ld, error boxes: %ld -> %s\n", wrong, errorBoxes.Boxes(),
                passed ? "PASS" : "FAIL");
    return passed ? 0 : 1;
}

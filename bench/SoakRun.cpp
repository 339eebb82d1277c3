// The soak at full speed: the program's timer event (busy flag, both
// triggers, captures into the real memo) run back to back against a window of
// another process that changes title, position and size before every event,
// with Shift held and, at every tenth event, a bitmap on the clipboard for the
// Print trigger. The objects and private bytes of this process after the
// first 1,000 captures must be those at the end.
// Usage: bench_soak.exe [captures]
#include "BenchForm.h"
#include "SoakSupport.h"

int main(int argc, char** argv)
{
    const long wanted = argc > 1 ? std::atol(argv[1]) : 100000;
    bench::BenchForm form;
    bench::CaptureTarget target;
    form.SetActive(false);
    form.SetTriggers(true, true);
    form.Application().Clipboard().Clear();
    bench::ShiftHeld shift;
    Sleep(100);  // the key state reaches the desktop asynchronously

    HANDLE self = GetCurrentProcess();
    bench::ProcessUsage early = {};
    long step = 0, malformed = 0, printCaptures = 0;
    const double start = bench::Now();
    while (form.Captures() < wanted) {
        ++step;
        bench::ChangeTarget(target.Handle(), step);
        const bool print = step % 10 == 0 && bench::PutBitmap(form.Handle());
        const int before = form.Captures();
        form.TimerEvent();
        const int captures = form.Captures() - before;
        if (print && captures == 2 && !bench::BitmapOnClipboard())
            ++printCaptures;
        if (captures != (print ? 2 : 1) || !bench::ReportOfStep(form.Memo().Text(), bench::ReportLabels, step)) {
            if (++malformed <= 5)
                std::fprintf(stderr, "bench: step %ld: %d captures, memo \"%s\"\n", step, captures,
                             form.Memo().Text().c_str());
        }
        bench::PumpMessages();  // paints and the target's notifications, as between two timer events
        if (before < 1000 && form.Captures() >= 1000)
            early = bench::Usage(self);
    }
    const bench::ProcessUsage end = bench::Usage(self);
    const bool steady = bench::Steady(early, end);
    const bool passed = steady && malformed == 0 && form.Application().errors == 0 && printCaptures > 0;
    std::printf("soak (capture code in a loop): %d captures (%ld by the Print trigger) in %.0f s\n", form.Captures(),
                printCaptures, (bench::Now() - start) / 1e6);
    std::printf("  after 1,000 captures: %s\n", bench::Describe(early).c_str());
    std::printf("  at the end:           %s\n", bench::Describe(end).c_str());
    std::printf("  wrong memo or capture count: %ld, error boxes: %d -> %s\n", malformed,
                form.Application().errors, passed ? "PASS" : "FAIL");
    return passed ? 0 : 1;
}

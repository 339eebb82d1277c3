// The soak of the real velta.exe: with its Print trigger switched on and
// Shift held, a window of another process in front changes title, position
// and size after every capture that Velta shows, and at every tenth a bitmap
// goes on the clipboard as Print Screen puts one. Velta's memo is read after
// each capture (its edit control, across processes) and must hold the report
// of the window as it was changed; no error box may open. Velta's usage is
// sampled every quarter of a minute: its windows and GDI objects at the end
// must equal those after the warm-up, and its private bytes, handles and
// threads must not grow with the captures.
// Usage: bench_soak_velta.exe [seconds]
#include "BenchSupport.h"
#include "SoakSupport.h"

#include "Texts.h"
#include "support/win32/ChildProcess.h"
#include "support/win32/DesktopWindows.h"
#include "support/win32/ErrorBoxWatch.h"
#include "support/win32/TestPlatform.h"
#include "support/win32/Wait.h"

namespace {

const char* const ReportLabels[4] = {Texts::LabelTitle, Texts::LabelClass, Texts::LabelWindow, Texts::LabelClient};

}  // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 360;
    if (!bench::ShiftIsHeld())
        return 2;
    ChildProcess velta("\"" + BesideTestProgram("..\\velta.exe") + "\"");
    const HWND form = WaitForShownWindow(velta.Id(), Texts::MainWindowClass);
    const HWND memo = form ? FindWindowExA(form, nullptr, "EDIT", nullptr) : nullptr;
    const HWND printTrigger = form ? FindWindowExA(form, nullptr, "BUTTON", Texts::CaptionPrintTrigger) : nullptr;
    if (!memo || !printTrigger) {
        std::fprintf(stderr, "bench: velta.exe showed no form with a memo and a Print switch\n");
        return 2;
    }
    SendMessageA(printTrigger, BM_SETCHECK, BST_CHECKED, 0);

    long confirmed = 0, missed = 0, wrong = 0, printCaptures = 0, boxes = 0;
    bench::UsageLog usage(1000);
    double elapsed = 0;
    {
        // Velta loses activation to the target, which stays in front from now on.
        ChildProcess target("\"" + BesideTestProgram("bench_target.exe") + "\"");
        const HWND targetWindow = WaitForShownWindow(target.Id(), "VeltaBenchTarget");
        ErrorBoxWatch errorBoxes(velta.Id());
        if (!bench::ShiftIsHeld())
            return 2;
        const double start = bench::Now();
        // While Shift is down, every 55 ms tick captures, and a bitmap adds one;
        // each changed report that Velta shows has played its tick.
        const auto sample = [&] {
            const double captures = (bench::Now() - start) / 55e3 + printCaptures;
            usage.Add(captures, static_cast<double>(confirmed), bench::SettledUsage(velta.Handle()));
        };
        const double samplePeriod = 15e6;
        double nextSample = start + samplePeriod;
        bool bitmapPut = false;
        for (long step = 1; targetWindow && bench::Now() - start < seconds * 1e6; ++step) {
            bench::ChangeTarget(targetWindow, step);
            // Velta shows this step's window at its next tick.
            std::string text;
            if (!WaitFor([&] { return bench::ReportOfStep(text = AnsweredText(memo), ReportLabels, step); }, 3000)) {
                if (++wrong <= 5)
                    std::fprintf(stderr, "bench: step %ld: memo \"%s\"\n", step, text.c_str());
                continue;
            }
            ++confirmed;
            // A bitmap put at the last step is gone by now: captured and emptied, or still waiting.
            if (bitmapPut) {
                if (WaitFor([] { return !bench::BitmapOnClipboard(); }, 3000))
                    ++printCaptures;
                else
                    ++missed;
            }
            // Put while Velta waits for its next tick, so that it never finds the
            // clipboard open: the memo may already show this step's report
            // while the poll that made it still plays its tick.
            bitmapPut = step % 10 == 0 && velta.WaitUntilIdle(1000) && clipboard::TryPutBitmap(nullptr);
            if (bench::Now() >= nextSample) {
                sample();
                nextSample += samplePeriod;
            }
        }
        sample();
        elapsed = (bench::Now() - start) / 1e6;
        boxes = errorBoxes.Boxes();
    }
    const bool running = velta.Running();

    const long ticks = static_cast<long>(elapsed * 1000 / 55);
    std::printf(
        "Soak of velta.exe (its own timer, %.0f s): about %ld captures (%ld ticks of 55 ms, %ld by the "
        "Print trigger), %ld reports of a changed window checked\n",
        elapsed, ticks + printCaptures, ticks, printCaptures, confirmed);
    const bool steady = usage.Report();
    const bool passed = running && steady && wrong == 0 && missed == 0 && boxes == 0 && printCaptures > 0;
    std::printf("  wrong memo: %ld, bitmaps left: %ld, error boxes: %ld, still running: %s -> %s\n", wrong, missed,
                boxes, running ? "yes" : "no", passed ? "PASS" : "FAIL");
    return passed ? 0 : 1;
}

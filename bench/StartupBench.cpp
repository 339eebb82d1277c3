// Start-up: from the call that creates the process until its main window is
// visible, for velta.exe (window class TFormVELTA) and for the floor program
// that shows one window. The two start in turn, each ended before the next.
// Usage: bench_startup.exe [starts]
#include "BenchSupport.h"

#include "support/win32/ChildProcess.h"
#include "support/win32/DesktopWindows.h"
#include "support/win32/TestPlatform.h"

namespace {

double StartUntilVisible(const std::string& program, const char* className)
{
    double elapsed = 0;
    HWND window = nullptr;
    {
        const double start = bench::Now();
        ChildProcess process("\"" + program + "\"");
        window = WaitForShownWindow(process.Id(), className);
        elapsed = bench::Now() - start;
    }  // ended before the next start
    if (!window) {
        std::fprintf(stderr, "bench: %s showed no %s window\n", program.c_str(), className);
        std::exit(2);
    }
    return elapsed / 1000;
}

}  // namespace

int main(int argc, char** argv)
{
    const int starts = argc > 1 ? std::atoi(argv[1]) : 21;
    std::vector<double> velta, floor;
    for (int i = 0; i < starts; ++i) {
        velta.push_back(StartUntilVisible(BesideTestProgram("..\\velta.exe"), "TFormVELTA"));
        floor.push_back(StartUntilVisible(BesideTestProgram("bench_floor.exe"), "VeltaBenchFloor"));
    }
    bench::PrintRow("start-up until the window is visible", bench::Median(velta), bench::Median(floor), "ms", 1.5);
    return 0;
}

#pragma once
// What both soak runs do to the desktop: see Shift held down, change the target
// window at every capture, and put a bitmap on the clipboard as Print Screen
// does; and what they check of the memo and of the process's usage.

#include "BenchSupport.h"
#include "SoakTrend.h"

#include "support/win32/Clipboard.h"
#include "support/win32/Wait.h"

#include <string>
#include <vector>

namespace bench {

// Waits until the desktop reports Shift down. The soak command holds it at
// the X server (xdotool keydown): a key pressed only inside Wine with
// SendInput is released again whenever Wine brings its key state in line
// with the X server's, which moving and retitling windows makes it do.
inline bool ShiftIsHeld()
{
    if (WaitFor([] { return GetAsyncKeyState(VK_SHIFT) < 0; }, 20000))
        return true;
    std::fprintf(stderr, "bench: Shift is not held down (the soak command holds it with xdotool keydown shift)\n");
    return false;
}

// The title the target carries at step i.
inline std::string TargetTitle(long step) { return "Soak target " + std::to_string(step) + " 100% %s"; }

// A new title, position and size at every step, without taking the front.
inline void ChangeTarget(HWND target, long step)
{
    SetWindowTextA(target, TargetTitle(step).c_str());
    const int phase = static_cast<int>(step % 97);
    SetWindowPos(target, nullptr, 200 + phase, 150 + phase % 13, 500 + phase * 2, 400 + phase % 29,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

inline bool BitmapOnClipboard() { return IsClipboardFormatAvailable(CF_BITMAP) != FALSE; }

// The report in the memo: four lines with their labels, each ended by CR LF.
inline bool WellFormedReport(const std::string& text, const char* const labels[4])
{
    size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        const std::string head = std::string(labels[i]) + "\t:";
        if (text.compare(at, head.size(), head) != 0)
            return false;
        const size_t end = text.find("\r\n", at);
        if (end == std::string::npos || text.find_first_of("\r\n", at) != end)
            return false;
        at = end + 2;
    }
    return at == text.size();
}

// The memo holds the report of the target at this step: well formed, and its
// title line naming the step's title.
inline bool ReportOfStep(const std::string& memo, const char* const labels[4], long step)
{
    const std::string titleLine = std::string(labels[0]) + "\t:" + TargetTitle(step) + "\r\n";
    return WellFormedReport(memo, labels) && memo.compare(0, titleLine.size(), titleLine) == 0;
}

// The process's usage sampled along the run, each sample with the captures
// and sounds made so far; the verdict is on the trend after the warm-up.
class UsageLog {
public:
    explicit UsageLog(double warmUpCaptures) : warmUpCaptures_(warmUpCaptures) {}

    void Add(double captures, double sounds, const ProcessUsage& usage)
    {
        samples_.push_back({captures, sounds, static_cast<double>(usage.privateBytes),
                            static_cast<double>(usage.handles), static_cast<double>(usage.threads)});
        if (captures >= warmUpCaptures_ && !settled_) {
            first_ = usage;
            firstSample_ = samples_.back();
            settled_ = true;
        }
        last_ = usage;
        lastSample_ = samples_.back();
        std::fprintf(stderr, "bench: soak: %.0f captures, %.0f sounds, %s\n", captures, sounds,
                     Describe(usage).c_str());
        std::fflush(stderr);
    }

    // Prints the first sample after the warm-up, the last and the trend in
    // between; true when the objects stayed as they were and nothing grew.
    bool Report() const
    {
        const Trend trend = TrendAfterWarmUp(samples_, warmUpCaptures_);
        std::printf("  after the warm-up: %.0f captures, %.0f sounds: %s\n", firstSample_.captures, firstSample_.sounds,
                    Describe(first_).c_str());
        std::printf("  at the end:        %.0f captures, %.0f sounds: %s\n", lastSample_.captures, lastSample_.sounds,
                    Describe(last_).c_str());
        std::printf(
            "  trend over %zu intervals (median): %.1f bytes a capture, %.1f bytes a sound, %.2f handles and "
            "%.2f threads a thousand captures -> %s\n",
            trend.intervals, trend.bytesPerCapture, trend.bytesPerSound, trend.handlesPerThousandCaptures,
            trend.threadsPerThousandCaptures, trend.growing ? "growing" : "flat");
        return settled_ && SameObjects(first_, last_) && !trend.growing;
    }

private:
    double warmUpCaptures_;
    std::vector<Sample> samples_;
    bool settled_ = false;
    ProcessUsage first_ = {}, last_ = {};
    Sample firstSample_ = {}, lastSample_ = {};
};

}  // namespace bench

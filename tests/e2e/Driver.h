#pragma once
// The end-to-end driver: the scenarios' vocabulary for the real velta.exe,
// started under the test desktop and worked from outside as a user would.
// The means (waits, windows, keys, clipboard, sound, screenshots, other
// programs) are the Win32 test library's, in support/win32/: every wait is
// a bounded poll on a condition that answers the driver's own messages, so
// that Velta's calls into our windows (clipboard ownership, activation)
// never block on us.

#include "support/ExpectedTexts.h"
#include "support/Printable.h"
#include "support/win32/ChildProcess.h"
#include "support/win32/Clipboard.h"
#include "support/win32/DesktopWindows.h"
#include "support/win32/HostPrograms.h"
#include "support/win32/Keys.h"
#include "support/win32/Resolution.h"
#include "support/win32/Sound.h"
#include "support/win32/Wait.h"

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

// The four report lines Velta must show for `window`, computed here from
// the window's own rectangles.
std::string ExpectedReport(HWND window);
std::string ExpectedReport(const std::string& title, const std::string& className, const RECT& windowRect,
                           const RECT& clientRect);

// Metrics of the form's face, "ＭＳ ゴシック" with the Shift-JIS character
// set, at a font height, as measured here.
TEXTMETRICA TextMetricsOf(int fontHeight);
int TextWidthOf(int fontHeight, const std::string& text);

// Paths relative to the driver's own folder, the same in the build tree and
// in the unzipped test kit.
std::string VeltaExe();
std::string WorkDir();        // scratch folder of the e2e tests
std::string ScreenshotDir();  // screenshots kept with the test output

// One run of velta.exe, started by the driver in the test's job, so that
// Velta and anything it starts (Notepad) end when the driver ends, however
// it ends.
class VeltaProcess {
public:
    // With a show state, as a shortcut that names one starts it.
    explicit VeltaProcess(const std::string& exe = VeltaExe(), int showState = -1);
    ~VeltaProcess();
    VeltaProcess(const VeltaProcess&) = delete;
    VeltaProcess& operator=(const VeltaProcess&) = delete;

    // Waits for the main window (class TFormVELTA, owned by the application
    // window) of this process, shown or, after a minimised start, hidden
    // behind its minimised application window; then for Velta to have taken
    // its start-up messages, so that its first show has settled.
    HWND WaitForWindow(int timeoutMs = Patience);
    HWND Window() const { return window_; }
    DWORD Id() const { return process_.Id(); }
    // Exit code once the process has ended within `timeoutMs`, else STILL_ACTIVE.
    DWORD WaitForExit(int timeoutMs = Patience) { return process_.WaitForExit(timeoutMs); }
    bool Running() const { return process_.Running(); }
    // Closes the main form as the user does; the exit code, as WaitForExit.
    DWORD Close();

    // Controls of the main window, found by caption (the memo by its class).
    HWND CheckBox1() const { return Child(ExpectedTexts::CaptionShiftTrigger); }
    HWND CheckBox2() const { return Child(ExpectedTexts::CaptionPrintTrigger); }
    HWND Button1() const { return Child("&Copy"); }
    HWND Button2() const { return Child("&Exit"); }
    HWND Memo1() const;
    std::string MemoText() const { return AnsweredText(Memo1()); }
    bool Checked(HWND checkBox) const;
    void SetChecked(HWND checkBox, bool checked);  // clicks it when it differs
    // Top-level dialog boxes of this process (the error box).
    std::vector<HWND> DialogBoxes() const;

private:
    HWND Child(const char* caption) const;

    ChildProcess process_;
    HWND window_ = nullptr;
};

// Every play of a wave by Velta, as the ALSA file device of the scenarios'
// configuration captures it: the samples of each play in order. Emptied at
// the start of each scenario.
std::vector<std::string> Plays();
void ForgetPlays();

// Whether pictures of the desktop are kept: not in the Windows mode, where the
// screen may show the person's own windows (said once per test when not).
bool KeepsScreenshots();
// A picture of the whole desktop, or of an area of it, kept under the
// screenshot folder.
bool Screenshot(const std::string& name);
bool Screenshot(const std::string& name, const RECT& area);
std::string ScreenshotFile(const std::string& name);  // the file it writes
// Where that file is kept, in the build tree's screenshots, once the test
// desktops (each with screenshots of its own) are removed.
std::string KeptScreenshotFile(const std::string& name);

}  // namespace e2e

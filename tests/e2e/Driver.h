#pragma once
// The end-to-end driver: starts the real velta.exe under the test desktop
// and works it from outside as a user would, through the keyboard, the
// clipboard and windows of its own. Every wait is a bounded poll on a
// condition; the driver's own message queue is served while it waits, so
// that Velta's calls into our windows (clipboard ownership, activation)
// never block on us.

#include "support/ExpectedTexts.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace e2e {

// The bound of a wait for something that should happen at once. Generous,
// for a loaded machine: a wait returns as soon as its condition holds, so a
// long bound costs nothing when all is well.
constexpr int Patience = 30000;
// How long a key sent to the window in front may take to show its effect
// before it is taken as lost.
constexpr int KeyArrival = 10000;

// Polls `condition` about every 10 ms until it holds or `timeoutMs` passed.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = Patience);
// True when `condition` holds at every poll for `durationMs`: for checking
// that something does not happen within a period a reaction would need.
bool HoldsFor(const std::function<bool()>& condition, int durationMs);
// Serves the driver's own message queue once.
void PumpMessages();

// Bytes printed for failure messages: printable ASCII as is, others as \xNN.
std::string Printable(const std::string& bytes);

// SendMessage to a window, of this process or another, given up after the
// patience (and said so on the output): a window that stops answering fails
// the scenario instead of hanging it.
LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
std::string WindowText(HWND window);  // WM_GETTEXT, bytes unchanged
std::string ClassName(HWND window);
RECT WindowRect(HWND window);
RECT ClientRect(HWND window);
HWND FocusOf(HWND window);  // the focused window of the thread that owns `window`
// Brings `window` to the front with a control of it focused; a failure
// says whether Windows refused it or it did not arrive.
testing::AssertionResult BringToFront(HWND window);
std::vector<HWND> TopLevelWindows();
std::vector<HWND> ChildWindows(HWND parent);
DWORD ProcessOf(HWND window);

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

// One run of velta.exe, started by the driver. Velta and anything it starts
// (Notepad) live in a job that is killed when the driver ends, however it ends.
class VeltaProcess {
public:
    explicit VeltaProcess(const std::string& exe = VeltaExe());
    ~VeltaProcess();
    VeltaProcess(const VeltaProcess&) = delete;
    VeltaProcess& operator=(const VeltaProcess&) = delete;

    // Waits for the shown main window (class TFormVELTA) of this process.
    HWND WaitForWindow(int timeoutMs = Patience);
    HWND Window() const { return window_; }
    // Exit code once the process has ended within `timeoutMs`, else STILL_ACTIVE.
    DWORD WaitForExit(int timeoutMs = Patience);
    bool Running() const;

    // Controls of the main window, found by caption (the memo by its class).
    HWND CheckBox1() const { return Child(ExpectedTexts::CaptionShiftTrigger); }
    HWND CheckBox2() const { return Child(ExpectedTexts::CaptionPrintTrigger); }
    HWND Button1() const { return Child("&Copy"); }
    HWND Button2() const { return Child("&Exit"); }
    HWND Memo1() const;
    std::string MemoText() const { return WindowText(Memo1()); }
    bool Checked(HWND checkBox) const;
    void SetChecked(HWND checkBox, bool checked);  // clicks it when it differs
    // Top-level dialog boxes of this process (the error box).
    std::vector<HWND> DialogBoxes() const;

private:
    HWND Child(const char* caption) const;

    PROCESS_INFORMATION info_ = {};
    HANDLE job_ = nullptr;
    HWND window_ = nullptr;
};

// A top-level window of the driver's own, to be captured.
class TargetWindow {
public:
    TargetWindow(const std::string& className, const std::string& title, int x, int y, int width, int height);
    ~TargetWindow();
    TargetWindow(const TargetWindow&) = delete;
    TargetWindow& operator=(const TargetWindow&) = delete;
    HWND Handle() const { return window_; }
    std::string Report() const { return ExpectedReport(window_); }

private:
    std::string className_;
    HWND window_ = nullptr;
};

// Keyboard input through SendInput ("c", "alt+c", "shift+F1", "Tab").
void Press(const std::string& keys);
// A character as an input method may type it: a Unicode key event, which an
// 8-bit program receives as its code page 932 bytes.
void TypeCharacter(wchar_t character);
// A key held down for the object's lifetime; released however the test ends.
// Under Wine pressed on both sides: in Wine's own key state, and on the X
// server, because Wine brings its key state in line with the X server's
// whenever a window takes the X input focus, which lets go of a key pressed
// with SendInput alone.
class HeldKey {
public:
    explicit HeldKey(const std::string& key);
    ~HeldKey();
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

private:
    std::string key_;
};
// Lets go of Shift, Alt and Control in Wine, and of Shift on the X server too.
void ReleaseModifiers();

// The clipboard, used through a hidden window of the driver.
namespace clipboard {
void PutBitmap();
void PutText(const std::string& text);
void Empty();
int FormatCount();
bool HasBitmap();
std::string Text();  // CF_TEXT, or "<no text>"
// The clipboard's sequence number right after the driver's own last change:
// a later number at a failure means that another program changed it since.
DWORD LastOwnChange();
// Holds the clipboard open for its lifetime, optionally with a bitmap set.
class Lock {
public:
    explicit Lock(bool withBitmap);
    ~Lock();
    void Release();

private:
    bool open_ = false;
};
}  // namespace clipboard

// Programs of the Unix side (xclip, import), run with the driver's Unix
// environment; returns false when it did not end within `timeoutMs`.
bool RunUnix(const std::string& shellCommand, int timeoutMs = Patience);
// Starts a Unix command in the background; it must end by itself.
void StartUnix(const std::string& shellCommand);

// Every play of a wave, as captured by the ALSA file device: the samples of
// each play in order. The folder is emptied at the start of each test.
namespace sound {
void Reset();
std::vector<std::string> Plays();
// Whether each play is the wave in its place: the wave's samples, then
// nothing but silence. On a loaded machine Wine's sound driver lets a stream
// run on for a few periods of silence after its last sample.
bool ArePlaysOf(const std::vector<std::string>& plays, const std::vector<std::string>& waves);
// The samples of a WAVE resource of the executable.
std::string WaveSamples(const std::string& exe, const char* name);
}  // namespace sound

// A picture of the whole desktop, kept under the screenshot folder: a PNG
// through ImageMagick on the Unix side, else a BMP through GDI.
bool Screenshot(const std::string& name);
bool Screenshot(const std::string& name, const RECT& area);  // an area of the desktop only
std::string ScreenshotFile(const std::string& name);  // the file it writes

// The system dpi of processes started from now on (LogPixels under
// HKCU\Control Panel\Desktop); the earlier value is restored on destruction.
class LogPixels {
public:
    explicit LogPixels(DWORD dpi);
    ~LogPixels();

private:
    bool hadValue_ = false;
    DWORD previous_ = 0;
};

// Notepad windows now open (class "Notepad", visible).
std::vector<HWND> NotepadWindows();
// Ends the processes of the Notepad windows now open, except those in `keep`.
void CloseNotepads(const std::vector<HWND>& keep);

}  // namespace e2e

#include "Driver.h"

#include "support/win32/Screenshots.h"
#include "support/win32/TestPlatform.h"

namespace e2e {

namespace {

// Aware of the resolution as Velta is, before the driver makes any window:
// it reads every rectangle in the screen's own pixels, as Velta reports them.
const bool dpiAwareAsVelta = (DeclareDpiAware(), true);

std::string RectText(int left, int top, int right, int bottom, int width, int height)
{
    // wsprintfA writes at most 1024 bytes, so the buffer holds whatever it yields.
    char text[1024];
    wsprintfA(text, "(%d,%d)-(%d,%d) %dx%d", left, top, right, bottom, width, height);
    return text;
}

}  // namespace

std::string ExpectedReport(const std::string& title, const std::string& className, const RECT& w, const RECT& c)
{
    // A title line holds at most 1023 bytes: the label, TAB and colon take 6.
    const std::string shownTitle = title.substr(0, 1017);
    // The side borders are taken as equal and the bottom one as wide as they are; the rest of the
    // height lies above the client area. A window (120,300)-(520,550) with a client area of
    // 392x216 has a border of (400-392)/2 = 4 and a client rectangle of (124,330)-(516,546).
    const int border = ((w.right - w.left) - c.right) / 2;
    const int bottom = w.bottom - border;
    return std::string(ExpectedTexts::LabelTitle) + "\t:" + shownTitle + "\r\n" + ExpectedTexts::LabelClass +
           "\t:" + className + "\r\n" + ExpectedTexts::LabelWindow +
           "\t:" + RectText(w.left, w.top, w.right, w.bottom, w.right - w.left, w.bottom - w.top) + "\r\n" +
           ExpectedTexts::LabelClient +
           "\t:" + RectText(w.left + border, bottom - c.bottom, w.right - border, bottom, c.right, c.bottom) + "\r\n";
}

std::string ExpectedReport(HWND window)
{
    // The title is read as stored, not through GetWindowText's 1024 bytes.
    return ExpectedReport(AnsweredText(window), ClassName(window), WindowRect(window), ClientRect(window));
}

// The form's face --------------------------------------------------------

namespace {

template <class Measure>
void WithFont(int fontHeight, Measure measure)
{
    LOGFONTA description = {};
    // A negative height asks for a character height without internal leading; tmHeight includes
    // that leading, so it can exceed 14 for -14.
    description.lfHeight = fontHeight;
    description.lfCharSet = SHIFTJIS_CHARSET;
    lstrcpyA(description.lfFaceName, ExpectedTexts::FontMsGothic);
    HFONT font = CreateFontIndirectA(&description);
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    measure(screen);
    // A font still selected into a device context must not be deleted, so the old one goes back
    // first.
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
}

}  // namespace

TEXTMETRICA TextMetricsOf(int fontHeight)
{
    TEXTMETRICA metrics = {};
    WithFont(fontHeight, [&](HDC dc) { GetTextMetricsA(dc, &metrics); });
    return metrics;
}

int TextWidthOf(int fontHeight, const std::string& text)
{
    SIZE size = {};
    WithFont(fontHeight, [&](HDC dc) { GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size); });
    return size.cx;
}

// Paths ------------------------------------------------------------------

std::string VeltaExe() { return BesideTestProgram(VELTA_EXE_RELATIVE); }

std::string WorkDir()
{
    static const std::string folder = [] {
        const std::string path = ScratchBesideTestProgram(E2E_WORK_DIR_RELATIVE);
        // This fails when the folder is already there from an earlier run, which serves as well.
        CreateDirectoryA(path.c_str(), nullptr);
        return path;
    }();
    return folder;
}

std::string ScreenshotDir() { return ScratchBesideTestProgram(E2E_SCREENSHOT_DIR_RELATIVE); }

// Velta ------------------------------------------------------------------

VeltaProcess::VeltaProcess(const std::string& exe, int showState) : process_("\"" + exe + "\"", showState)
{
    PassTheFrontOn(process_.Id());
}

VeltaProcess::~VeltaProcess()
{
    // Closed as the user closes it where possible: killing the process in
    // front leaves Wine's keyboard input going nowhere for seconds.
    if (Running() && window_) {
        // Posted, not sent, so that a stuck Velta cannot hold the driver here; after three seconds
        // the destructor goes on either way.
        PostMessageA(window_, WM_CLOSE, 0, 0);
        WaitForExit(3000);
    }
}

HWND VeltaProcess::WaitForWindow(int timeoutMs)
{
    WaitFor(
        [&] {
            for (HWND w : TopLevelWindows()) {
                const HWND owner = GetWindow(w, GW_OWNER);
                if (ProcessOf(w) == process_.Id() && ClassName(w) == "TFormVELTA" && owner &&
                    (IsWindowVisible(w) || IsIconic(owner))) {
                    window_ = w;
                    return true;
                }
            }
            // A Velta that has ended will show no window, so the wait stops early.
            return !Running();
        },
        timeoutMs);
    if (window_)
        process_.WaitUntilIdle(timeoutMs);
    return window_;
}

DWORD VeltaProcess::Close()
{
    // WaitForWindow must have found the window before: a message posted to a null handle goes to
    // the driver's own thread.
    PostMessageA(window_, WM_CLOSE, 0, 0);
    return WaitForExit();
}

// Compares the whole caption, including the ampersand of the access key; null when no child has
// it.
HWND VeltaProcess::Child(const char* caption) const
{
    for (HWND child : ChildWindows(window_))
        if (AnsweredText(child) == caption)
            return child;
    return nullptr;
}

// The memo's text changes with the captures, so it is found by its class, under either name and in
// any case.
HWND VeltaProcess::Memo1() const
{
    for (HWND child : ChildWindows(window_)) {
        const std::string name = ClassName(child);
        if (lstrcmpiA(name.c_str(), "Edit") == 0 || lstrcmpiA(name.c_str(), "TMemo") == 0)
            return child;
    }
    return nullptr;
}

bool VeltaProcess::Checked(HWND checkBox) const { return Send(checkBox, BM_GETCHECK) == BST_CHECKED; }

void VeltaProcess::SetChecked(HWND checkBox, bool checked)
{
    // A click toggles the box, so one already in the wanted state gets none.
    if (Checked(checkBox) != checked)
        Send(checkBox, BM_CLICK);
    WaitFor([&] { return Checked(checkBox) == checked; });
}

std::vector<HWND> VeltaProcess::DialogBoxes() const { return ShownBoxes(process_.Id()); }

namespace {

// Passed on to the driver itself at its start, while it is still in front;
// then to each Velta it starts (VeltaProcess), and to no other program.
const bool frontPassedToTheDriver = (PassTheFrontOn(GetCurrentProcessId()), true);

}  // namespace

// Sounds and screenshots ---------------------------------------------------

namespace {

// Where the ALSA file device of the scenarios' configuration writes.
std::string SoundDir() { return WorkDir() + "\\sound"; }

}  // namespace

std::vector<std::string> Plays() { return sound::Plays(SoundDir()); }

void ForgetPlays() { sound::ClearPlays(SoundDir()); }

bool KeepsScreenshots()
{
    if (!TestingAsWindows())
        return true;
    SkipCheck("no screenshot is kept on Windows: the screen may show the person's own windows");
    return false;
}

// The leading :: picks the test library's function; without it the lookup would stop at the e2e
// functions of that name, which take no folder.
std::string ScreenshotFile(const std::string& name) { return ::ScreenshotFile(ScreenshotDir(), name); }

std::string KeptScreenshotFile(const std::string& name)
{
    return ::ScreenshotFile(BesideTestProgram(E2E_SCREENSHOT_DIR_RELATIVE), name);
}

bool Screenshot(const std::string& name) { return ::Screenshot(ScreenshotDir(), name); }

bool Screenshot(const std::string& name, const RECT& area) { return ::Screenshot(ScreenshotDir(), name, area); }

}  // namespace e2e

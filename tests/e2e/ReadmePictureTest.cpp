// The picture at the top of the README, made again by tools/screenshot.sh:
// Velta beside a Notepad whose report it has just captured with Shift,
// cropped to the two windows. A capture of a real program of another
// process, as a person first tries it.
#include "Scenario.h"
#include "support/win32/TestPlatform.h"

#include <algorithm>

namespace e2e {
namespace {

// Notepad started as a person starts it, with no file: "無題 - メモ帳"; in the
// test's job, so that a stopped run leaves it no more than Velta.
std::string NotepadCommand()
{
    char system[MAX_PATH];
    const UINT length = GetSystemDirectoryA(system, sizeof system);
    return "\"" + std::string(system, length < sizeof system ? length : 0) + "\\notepad.exe\"";
}

// A margin of the desktop around the two windows.
constexpr int Margin = 8;

// The windows are painted at once (WM_PAINT sent, not posted), but the X
// screen shows Wine's windows a moment later: the picture is the first that
// the next one taken agrees with.
bool SettledScreenshot(const std::string& name, const RECT& area, const std::vector<HWND>& windows)
{
    for (HWND window : windows)
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    std::string previous;
    return WaitFor([&] {
        if (!Screenshot(name, area))
            return false;
        const std::string picture = FileBytes(ScreenshotFile(name));
        const bool settled = !picture.empty() && picture == previous;
        previous = picture;
        return settled;
    });
}

class ReadmePicture : public Scenario {
protected:
    void TearDown() override
    {
        Scenario::TearDown();  // closes it as the user would, before the process ends
        notepad.reset();
    }
    std::unique_ptr<ChildProcess> notepad;
};

TEST_F(ReadmePicture, VeltaBesideANotepadItHasJustCaptured)
{
    ASSERT_TRUE(Launch());
    notepad = std::make_unique<ChildProcess>(NotepadCommand());
    ASSERT_TRUE(notepad->Started());
    ASSERT_TRUE(WaitFor([] { return NotepadWindows().size() == 1; })) << "no Notepad opened";
    const HWND notepadWindow = NotepadWindows().front();
    const RECT own = WindowRect(velta->Window());
    ASSERT_TRUE(SetWindowPos(notepadWindow, nullptr, own.right + 2 * Margin, own.top, 440, 260, SWP_NOZORDER));
    ASSERT_TRUE(BringToFront(notepadWindow));
    {
        HeldKey shift("shift");
        ASSERT_TRUE(MemoBecomes(ExpectedReport(notepadWindow)));
    }
    if (!KeepsScreenshots())
        return;
    const RECT other = WindowRect(notepadWindow);
    const RECT area = {std::min(own.left, other.left) - Margin, std::min(own.top, other.top) - Margin,
                       std::max(own.right, other.right) + Margin, std::max(own.bottom, other.bottom) + Margin};
    EXPECT_TRUE(SettledScreenshot("velta-beside-notepad", area, {velta->Window(), notepadWindow}));
}

}  // namespace
}  // namespace e2e

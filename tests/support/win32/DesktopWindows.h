#pragma once
// Windows on the test desktop: reading them, listing them, bringing one to
// the front, and a window of the test's own for the program under test to
// see.

#include "support/win32/Wait.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// SendMessage to a window, of this process or another, given up after the
// patience (and said so on the output): a window that stops answering fails
// the test instead of hanging it.
LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

std::string ClassName(HWND window);
// The title the system keeps for a window (GetWindowTextA, at most 1023
// bytes): of another process's window, read without a message, so a window
// that does not answer never holds it up; of another process's control, its
// text at its creation.
std::string SystemTitle(HWND window);
// The text as the window itself answers WM_GETTEXT (sent, within the
// patience), all of it, bytes unchanged: what an edit control holds now.
std::string AnsweredText(HWND window);
RECT WindowRect(HWND window);
RECT ClientRect(HWND window);
DWORD ProcessOf(HWND window);
// Whether the window is the test's own: of the test program or of a program
// in its job (Velta, the Notepad Velta opened). Anything else belongs to the
// person at the desktop and is never closed, typed into or described.
bool IsOwnWindow(HWND window);
// For a test's output: the title, class and process of the test's own
// window; of any other only that it is another program's.
std::string DescribeWindow(HWND window);
HWND FocusOf(HWND window);  // the focused window of the thread that owns `window`
// Windows brings a window to the front only for a program that its
// foreground rules allow: the one in front, or one that the program in
// front let do so. A test program is in front when the user starts it (from
// its console or by a double-click); it passes that on to itself at its
// start and to the programs it starts that must come to the front, and to
// no other; FrontPassedOn says whether the last of these could. The user's
// next key or click takes it back.
void PassTheFrontOn(DWORD processId);
bool FrontPassedOn();
// Makes the window the foreground window and waits until its thread has
// taken the activation and set the focus; a test that cannot go on without
// asserts it: ASSERT_TRUE(BringToFront(w)). A failure says whether Windows
// refused it (its foreground rules) or it did not arrive, what is in front
// instead, and whether the front could be passed on.
testing::AssertionResult BringToFront(HWND window);
std::vector<HWND> TopLevelWindows();
// The shown message and error boxes (windows of the system's dialog class,
// "#32770") among a process's top-level windows.
std::vector<HWND> ShownBoxes(DWORD processId);
// Waits for a shown top-level window of the class that belongs to the
// process; null when none showed within timeoutMs.
HWND WaitForShownWindow(DWORD processId, const std::string& className, int timeoutMs = Patience);
std::vector<HWND> ChildWindows(HWND parent);
// Windows 11's notepad.exe hands the file to the packaged Notepad, a
// process outside the test's job, and ends; the file then opens in a new
// window of that Notepad, or as a tab of one it already shows. A test that
// opens Notepads notes the Notepad windows open at its start; a window that
// appears after that and shows the help file is then the test's own too.
void NoteNotepadsOpenNow();
// The test's own top-level windows of class "Notepad", shown or not: those
// of its job, and those of another program that appeared since
// NoteNotepadsOpenNow and show the help file.
std::vector<HWND> NotepadWindows();
// "Notepad opened the help: …", in the test's own process or in another
// program's window, for the kit's results.
std::string HowNotepadOpenedTheHelp(HWND notepad);
// Why the help cannot be opened without touching another program's
// Notepad: one is open that shows files as tabs (no Edit control, as
// Windows 11's), and would take the help as a tab of its own. Empty where
// nothing stands in the way.
std::string NotepadThatWouldTakeTheHelpAsATab();
// Closes the test's own Notepads as the user closes them, and ends the
// processes in its job of those that will not close; returns once each
// has ended, or, of another program's, once its window is gone.
void CloseNotepads();

// A top-level window of the test's own (WS_OVERLAPPEDWINDOW), of a class
// registered under the given name, answering through DefWindowProcA. For
// the program under test to capture, to take the front from it, or to own
// the clipboard.
class TargetWindow {
public:
    struct Bounds {
        int x, y, width, height;
    };
    enum Show { Hidden, Shown };
    TargetWindow(const std::string& className, const std::string& title, Bounds bounds, Show show);
    ~TargetWindow();
    TargetWindow(const TargetWindow&) = delete;
    TargetWindow& operator=(const TargetWindow&) = delete;
    HWND Handle() const { return window_; }

private:
    std::string className_;
    HWND window_ = nullptr;
};

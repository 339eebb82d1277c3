#pragma once
// Windows on the test desktop: reading them, listing them, bringing one to
// the front, and a window of the test's own for the program under test to
// see.

#include "support/win32/Wait.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

// SendMessage to a window, of this process or another, given up after the
// patience (and said so on the output): a window that stops answering fails
// the test instead of hanging it.
LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

std::string ClassName(HWND window);
std::string Title(HWND window);       // GetWindowTextA, at most 1023 bytes
std::string WindowText(HWND window);  // WM_GETTEXT, all of it, bytes unchanged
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
// Makes the window the foreground window and waits until its thread has
// taken the activation and set the focus; a failure says whether Windows
// refused it (its foreground rules) or it did not arrive.
testing::AssertionResult BringToFront(HWND window);
std::vector<HWND> TopLevelWindows();
std::vector<HWND> ChildWindows(HWND parent);
// The test's own top-level windows of class "Notepad", shown or not.
std::vector<HWND> NotepadWindows();
// Closes the test's own Notepads as the user closes them, and ends the
// processes of those that will not close; returns once each has ended.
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

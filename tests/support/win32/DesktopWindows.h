#pragma once
// Windows on the test desktop: reading them, listing them, and a window of
// the test's own for the program under test to see.

#include <windows.h>

#include <string>
#include <vector>

std::string ClassName(HWND window);
std::string Title(HWND window);  // GetWindowTextA, at most 1023 bytes
DWORD ProcessOf(HWND window);
std::vector<HWND> TopLevelWindows();
std::vector<HWND> ChildWindows(HWND parent);
// The top-level windows of class "Notepad", shown or not.
std::vector<HWND> NotepadWindows();
// Closes the Notepads now open, except those in `keep`, as the user closes
// them; ends the processes of those that will not close.
void CloseNotepads(const std::vector<HWND>& keep);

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

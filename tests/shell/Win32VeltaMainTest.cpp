// The entry point's body on the real system: an error before the
// application object exists is shown in one box, and the program ends.
#include "shell/win32/VeltaMain.h"
#include "support/ExpectedTexts.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string ClassOf(HWND window)
{
    char name[256];
    return std::string(name, GetClassNameA(window, name, sizeof name));
}

std::string TextOf(HWND window)
{
    char text[1024];
    return std::string(text, GetWindowTextA(window, text, sizeof text));
}

LRESULT CALLBACK RefuseApplicationWindow(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND && ClassOf(reinterpret_cast<HWND>(wParam)) == "TApplication")
        return 1;  // the creation fails
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

struct Box {
    std::string caption;
    std::string text;
};

BOOL CALLBACK FindBoxOfThread(HWND window, LPARAM found)
{
    if (ClassOf(window) == "#32770" && IsWindowVisible(window)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

TEST(Win32VeltaMain, RefusedApplicationWindowGivesOneBoxAndTheExitCode)
{
    HHOOK hook = SetWindowsHookExA(WH_CBT, RefuseApplicationWindow, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    // Stands for the user: reads each box the program opens and closes it.
    const DWORD programThread = GetCurrentThreadId();
    std::atomic<bool> ended{false};
    std::vector<Box> boxes;
    std::thread user([&] {
        while (!ended) {
            HWND box = nullptr;
            EnumThreadWindows(programThread, FindBoxOfThread, reinterpret_cast<LPARAM>(&box));
            if (box) {
                boxes.push_back({TextOf(box), TextOf(GetDlgItem(box, 0xFFFF))});
                PostMessageA(box, WM_COMMAND, IDOK, 0);
                while (IsWindow(box))
                    Sleep(10);
            }
            Sleep(10);
        }
    });
    const int exitCode = RunVelta(GetModuleHandleA(nullptr));
    ended = true;
    user.join();
    UnhookWindowsHookEx(hook);

    EXPECT_EQ(exitCode, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Velta");
    EXPECT_EQ(boxes[0].text, std::string(ExpectedTexts::ErrorCreateWindow) + ".");
}

}  // namespace

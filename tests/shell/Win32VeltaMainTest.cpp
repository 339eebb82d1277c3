// The entry point's body on the real system: an error before the
// application object exists is shown in one box, and the program ends.
#include "shell/win32/VeltaMain.h"
#include "support/ExpectedTexts.h"
#include "support/win32/DesktopWindows.h"
#include "support/win32/RefusedWindows.h"
#include "support/win32/Wait.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Box {
    std::string caption;
    std::string text;
};

TEST(Win32VeltaMain, RefusedApplicationWindowGivesOneBoxAndTheExitCode)
{
    RefusedWindows refused("TApplication");
    ASSERT_TRUE(refused.Installed());
    // Stands for the user: reads each box the program opens and closes it.
    std::atomic<bool> ended{false};
    std::vector<Box> boxes;
    std::thread user([&] {
        while (!ended) {
            HWND box = nullptr;
            WaitFor([&] {
                const std::vector<HWND> shown = ShownBoxes(GetCurrentProcessId());
                box = shown.empty() ? nullptr : shown.front();
                return box || ended;
            });
            if (box) {
                boxes.push_back({SystemTitle(box), SystemTitle(GetDlgItem(box, 0xFFFF))});
                PostMessageA(box, WM_COMMAND, IDOK, 0);
                WaitFor([&] { return !IsWindow(box); });
            }
        }
    });
    const int exitCode = RunVelta(GetModuleHandleA(nullptr));
    ended = true;
    user.join();

    EXPECT_EQ(exitCode, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Velta");
    EXPECT_EQ(boxes[0].text, std::string(ExpectedTexts::ErrorCreateWindow) + ".");
}

}  // namespace

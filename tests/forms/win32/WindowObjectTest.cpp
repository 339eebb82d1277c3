// The window-object pattern on real windows: a window reaches its object
// only through the process's own table, whatever another program sets or
// sends, and until the window is really gone.
#include "forms/win32/WindowObject.h"
#include "ProbeForm.h"
#include "support/win32/Script.h"
#include "support/win32/Wait.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <ios>
#include <thread>
#include <vector>

namespace {

using WindowObjectTest = ProbeFormTest;

// A window object that notes every message its window hands it, and those
// that come once its destroy has begun apart.
class NotingWindow : public WindowObject {
public:
    NotingWindow()
    {
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "VeltaTestNotingWindow";
        if (RegisterFrameworkClass(windowClass))
            CreateObjectWindow(windowClass.lpszClassName, "noting", WS_POPUP, RECT{0, 0, 10, 10}, nullptr,
                               windowClass.hInstance);
    }
    ~NotingWindow() { DestroyObjectWindow(); }
    void Destroy()
    {
        destroying_ = true;
        DestroyObjectWindow();
    }
    void ShowCurrentException() override { ADD_FAILURE() << "a handler raised an error"; }

    std::vector<UINT> messages, afterTheDestroyBegan;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        (destroying_ ? afterTheDestroyBegan : messages).push_back(message);
        return DefWindowProcA(Handle(), message, wParam, lParam);
    }

    bool destroying_ = false;
};

// The framework's own destroy cuts the link first: the window's last
// messages (WM_DESTROY, WM_NCDESTROY) never reach an object that is going.
TEST(WindowObjectDestroyTest, MessagesOfAWindowWhoseDestroyBeganNeverReachItsObject)
{
    NotingWindow object;
    const HWND window = object.Handle();
    ASSERT_TRUE(IsWindow(window));
    ASSERT_FALSE(object.messages.empty()) << "the window's creation reached its object";
    object.Destroy();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(object.Handle(), nullptr);
    EXPECT_TRUE(object.afterTheDestroyBegan.empty())
        << object.afterTheDestroyBegan.size() << " messages, the first 0x" << std::hex
        << (object.afterTheDestroyBegan.empty() ? 0 : object.afterTheDestroyBegan.front());
}

// Any program of the session can set another's window data; the framework
// never takes its objects from there.
TEST_F(WindowObjectTest, WindowDataSetByAnotherProgramIsIgnored)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    const HWND windows[] = {Form(), application.Handle()};
    RunScript(application,
              {
                  [&] {
                      for (HWND window : windows)
                          SetWindowLongPtrA(window, GWLP_USERDATA, 0x41414140);
                  },
                  [&] {
                      const int ticks = probe->ticks;
                      EXPECT_TRUE(WaitFor(Form(), [&] { return probe->ticks > ticks; })) << "the timer goes on";
                      SendMessageA(application.Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
                      SendMessageA(application.Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
                      EXPECT_TRUE(IsWindowVisible(Form())) << "the application window still reaches its object";
                      for (HWND window : windows)
                          SetWindowLongPtrA(window, GWLP_USERDATA, 0);
                  },
                  [&] { PostMessageA(Form(), WM_CLOSE, 0, 0); },  // ends the loop and the script
              });
    EXPECT_TRUE(IsWindow(Form())) << "closed by the form, not destroyed by the system";
}

// Any program can send a window WM_NCDESTROY: the window lives on, linked to
// its object, until it is really gone, and then the main form's loss still
// ends the application.
TEST_F(WindowObjectTest, DestroyMessageFromAnotherThreadCutsNoWindowFromItsObject)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    const HWND windows[] = {Form(), application.Handle()};
    RunScript(application,
              {
                  [&] {
                      std::thread([&] {
                          for (HWND window : windows) {
                              SendNotifyMessageA(window, WM_NCDESTROY, 0, 0);
                              PostMessageA(window, WM_NCDESTROY, 0, 0);
                          }
                      }).join();  // neither waits for an answer: both are taken before the next step
                  },
                  [&] {
                      const int ticks = probe->ticks;
                      EXPECT_TRUE(WaitFor(Form(), [&] { return probe->ticks > ticks; })) << "the timer goes on";
                      SendMessageA(Control("Button1"), BM_CLICK, 0, 0);
                      EXPECT_EQ(probe->copies, 1) << "the button still reaches its handler";
                      SendMessageA(application.Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
                      EXPECT_FALSE(IsWindowVisible(Form())) << "the application window still reaches its object";
                      SendMessageA(application.Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
                      EXPECT_TRUE(IsWindowVisible(Form()));
                  },
                  [&] { DestroyWindow(Form()); },
              });
    EXPECT_TRUE(application.Terminated()) << "the form really gone, the application ends";
}

// A window of a framework class that the framework did not make for an
// object (here one the test makes itself) is left to the system, whatever
// its window data names.
TEST_F(WindowObjectTest, WindowTheFrameworkDidNotMakeNeverReachesAnObject)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    const HWND stray = CreateWindowExA(0, ClassName(application.Handle()).c_str(), "stray", WS_POPUP, 0, 0, 0, 0,
                                       nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(stray, nullptr);
    SetWindowLongPtrA(stray, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(static_cast<WindowObject*>(&application)));
    SendMessageA(stray, WM_CLOSE, 0, 0);
    EXPECT_FALSE(application.Terminated()) << "the application object took another window's close";
    EXPECT_FALSE(IsWindow(stray)) << "the system's handling of the close destroys it";
}

}  // namespace

// The application window on real windows: the program's name, the form
// shown, minimised and restored with the application, activation and the
// deactivation's work, the exception box, the message hook, and a close
// during the clipboard's wait.
#include "ProbeForm.h"
#include "support/ExpectedTexts.h"
#include "support/FailingAllocation.h"
#include "support/win32/Clipboard.h"
#include "support/win32/ImportHook.h"
#include "support/win32/Keys.h"
#include "support/win32/RefusedWindows.h"
#include "support/win32/Script.h"
#include "support/win32/TestPlatform.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <functional>
#include <future>
#include <new>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using ApplicationWindowTest = ProbeFormTest;

TEST_F(ApplicationWindowTest, ExeNameIsTheWholePathOfTheExecutable)
{
    // The test command runs this also from a folder whose path is longer than MAX_PATH.
    std::string expected;
    if (const char* longPath = std::getenv("VELTA_EXPECT_EXE")) {
        expected = longPath;
        ASSERT_GT(expected.size(), static_cast<std::size_t>(MAX_PATH));
    } else {
        std::vector<char> path(32768);
        expected.assign(path.data(), GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size())));
    }
    EXPECT_EQ(application.ExeName(), expected);
}

// The name opens this very program, or there is none: never a look-alike
// path (code page 932 has no "é" and writes "¥" as "\\"), which may name
// another file. The test command runs this also from folders so named, with
// a copy of the program at the look-alike path; there, under Wine, which
// gives every such folder a short name, the name must be had by the short
// way, or F1 would open no help.
TEST_F(ApplicationWindowTest, ExeNameOpensThisVeryProgramOrIsEmpty)
{
    const AnsiString name = application.ExeName();
    if (std::getenv("VELTA_LOOK_ALIKE_FOLDER")) {
        Note(name.empty() ? "from a folder the code page cannot write: no name" : "named " + name);
        ASSERT_FALSE(name.empty()) << "no name, though the folder has a short one";
    }
    if (name.empty())
        return;
    std::vector<wchar_t> path(32768);
    GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    HANDLE self = CreateFileW(path.data(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    HANDLE named = CreateFileA(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(self, INVALID_HANDLE_VALUE);
    ASSERT_NE(named, INVALID_HANDLE_VALUE) << name << " opens nothing";
    BY_HANDLE_FILE_INFORMATION selfInfo{}, namedInfo{};
    GetFileInformationByHandle(self, &selfInfo);
    GetFileInformationByHandle(named, &namedInfo);
    CloseHandle(self);
    CloseHandle(named);
    EXPECT_TRUE(selfInfo.dwVolumeSerialNumber == namedInfo.dwVolumeSerialNumber &&
                selfInfo.nFileIndexHigh == namedInfo.nFileIndexHigh &&
                selfInfo.nFileIndexLow == namedInfo.nFileIndexLow)
        << name << " is another file";
}

TEST_F(ApplicationWindowTest, ShownFormHasTheFocusOnCheckBox1AndMinimisesAndRestoresWithTheApplication)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    const HWND app = application.Handle();
    RunScript(application, {
                               [&] {
                                   EXPECT_TRUE(IsWindowVisible(Form()));
                                   EXPECT_TRUE(IsWindowVisible(app));  // carries the taskbar button
                                   EXPECT_EQ(GetFocus(), Control("CheckBox1"));
                                   SetFocus(Control("Button1"));
                                   SendMessageA(app, WM_SYSCOMMAND, SC_MINIMIZE, 0);
                               },
                               [&] {
                                   EXPECT_TRUE(IsIconic(app));
                                   EXPECT_FALSE(IsWindowVisible(Form()));
                                   SendMessageA(app, WM_SYSCOMMAND, SC_RESTORE, 0);
                               },
                               [&] {
                                   EXPECT_FALSE(IsIconic(app));
                                   EXPECT_TRUE(IsWindowVisible(Form()));
                                   EXPECT_EQ(GetForegroundWindow(), Form());
                                   EXPECT_EQ(GetFocus(), Control("Button1"))
                                       << "the focus went back to the control that had it";
                                   SendMessageA(app, WM_SYSCOMMAND, SC_RESTORE, 0);  // not minimised: nothing happens
                                   EXPECT_TRUE(IsWindowVisible(Form()));
                                   // The form's own minimise box minimises the whole application.
                                   SendMessageA(Form(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
                               },
                               [&] {
                                   EXPECT_TRUE(IsIconic(app));
                                   EXPECT_FALSE(IsWindowVisible(Form()));
                                   SendMessageA(app, WM_SYSCOMMAND, SC_RESTORE, 0);
                               },
                               [&] { EXPECT_TRUE(IsWindowVisible(Form())); },
                           });
}

// Task switchers and window tools restore with ShowWindow rather than with
// the restore command; the form comes back all the same.
TEST_F(ApplicationWindowTest, FormComesBackWhateverPathRestoresTheApplication)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    const HWND app = application.Handle();
    RunScript(application, {
                               [&] {
                                   SetFocus(Control("Button1"));
                                   SendMessageA(app, WM_SYSCOMMAND, SC_MINIMIZE, 0);
                               },
                               [&] {
                                   ASSERT_TRUE(IsIconic(app));
                                   ShowWindow(app, SW_RESTORE);
                               },
                               [&] {
                                   EXPECT_FALSE(IsIconic(app));
                                   EXPECT_TRUE(IsWindowVisible(Form())) << "shown again after ShowWindow(SW_RESTORE)";
                                   EXPECT_EQ(GetFocus(), Control("Button1"))
                                       << "the focus went back to the control that had it";
                               },
                           });
}

// Another program's window: a window of a thread of its own, brought to the front.
class OtherWindow {
public:
    OtherWindow()
    {
        std::promise<void> made;
        thread_ = std::thread([this, &made] {
            threadId_ = GetCurrentThreadId();
            TargetWindow window("VeltaTestOther", "other", {500, 300, 200, 100}, TargetWindow::Hidden);
            window_ = window.Handle();
            made.set_value();
            MSG msg;
            while (GetMessageA(&msg, nullptr, 0, 0) > 0)
                DispatchMessageA(&msg);
        });
        // Not a wait that answers messages: the application's loop takes them later.
        made.get_future().wait();
    }
    ~OtherWindow()
    {
        PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
        thread_.join();
    }
    void TakeTheFront()
    {
        ShowWindow(window_, SW_SHOW);
        SetForegroundWindow(window_);
    }

private:
    std::thread thread_;
    HWND window_ = nullptr;
    DWORD threadId_ = 0;
};

TEST_F(ApplicationWindowTest, ActiveFollowsTheApplicationsActivationAndDeactivateRunsFromThePostedNotice)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    EXPECT_TRUE(application.Active()) << "active from creation, before any window is shown";
    OtherWindow other;
    RunScript(application, {
                               [&] {
                                   EXPECT_TRUE(application.Active());
                                   other.TakeTheFront();
                               },
                               [&] {
                                   EXPECT_FALSE(application.Active());
                                   ASSERT_EQ(probe->deactivations.size(), 1u);
                                   EXPECT_EQ(probe->deactivations[0], static_cast<TObject*>(&application));
                                   EXPECT_FALSE(probe->activeAtDeactivate);
                                   SetForegroundWindow(Form());
                               },
                               [&] {
                                   EXPECT_TRUE(application.Active());
                                   EXPECT_EQ(probe->deactivations.size(), 1u);
                                   EXPECT_EQ(GetFocus(), Control("CheckBox1"));
                               },
                           });
}

// The program's own switch to another program's window (as F1 brings the
// help forward) is over before the deactivation's work runs: that work, and
// the error box it may open, wait for the loop instead of holding up the
// switch inside the system's activation change, where the box's own
// activation would start the work a second time.
TEST_F(ApplicationWindowTest, DeactivationsWorkWaitsForTheLoopInsteadOfHoldingUpTheSwitch)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    OtherWindow other;
    HWND box = nullptr;
    RunScript(application, {
                               [&] {
                                   probe->deactivateError = true;
                                   other.TakeTheFront();
                                   EXPECT_TRUE(probe->deactivations.empty())
                                       << "the deactivation's work, and its box, ran inside the switch";
                               },
                               Until([&] { return (box = FirstOwnBox()) != nullptr; }, "no error box appeared"),
                               [&] { SendMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0); },
                               Until([] { return OwnBoxes().empty(); }, "the box did not close"),
                           });
    EXPECT_EQ(probe->deactivations.size(), 1u);
}

TEST_F(ApplicationWindowTest, ErrorInATimerHandlerIsShownOnceAndTheLoopGoesOn)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    int ticksAtClose = 0;
    RunScript(application, {
                               [&] { probe->timerError = true; },
                               [&] {
                                   const std::vector<HWND> shown = OwnBoxes();
                                   ASSERT_EQ(shown.size(), 1u);
                                   EXPECT_EQ(SystemTitle(shown[0]), "Velta");
                                   EXPECT_EQ(GetWindow(shown[0], GW_OWNER), application.Handle());
                                   EXPECT_EQ(SystemTitle(GetDlgItem(shown[0], 0xFFFF)), "Timer went wrong.");
                                   EXPECT_NE(GetDlgItem(shown[0], IDOK), nullptr);
                                   EXPECT_EQ(GetDlgItem(shown[0], IDCANCEL), nullptr);
                                   EXPECT_FALSE(IsWindowEnabled(Form()))
                                       << "the form is disabled while the box is shown";
                                   SendMessageA(GetDlgItem(shown[0], IDOK), BM_CLICK, 0, 0);
                               },
                               [&] {
                                   EXPECT_EQ(OwnBoxes().size(), 0u);
                                   EXPECT_TRUE(IsWindowEnabled(Form()));
                                   EXPECT_TRUE(application.Active());
                                   ticksAtClose = probe->ticks;
                               },
                               [&] { EXPECT_GT(probe->ticks, ticksAtClose) << "the timer goes on after the box"; },
                           });
}

// The user presses OK and goes on with the keyboard: the closed box gives
// the activation back to the form, with its focus where it was.
TEST_F(ApplicationWindowTest, KeysWorkAtOnceAfterTheErrorBoxIsClosed)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    HWND box = nullptr;
    RunScript(application,
              {
                  [&] { probe->timerError = true; },
                  Until([&] { return (box = FirstOwnBox()) != nullptr; }, "no error box appeared"),
                  [&] { SendMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0); },
                  Until([&] { return OwnBoxes().empty() && IsWindowEnabled(Form()); }, "the box did not close"),
                  [] { Press("Tab"); },
                  Until([&] { return GetFocus() == Control("CheckBox2"); }, "Tab did not move the focus to CheckBox2"),
                  [] { Press("c"); },
                  Until([&] { return probe->copies == 1; }, "C did not copy"),
                  [] { Press("e"); },
                  Until([&] { return probe->exits == 1; }, "E did not exit"),
              });
}

// Nothing a handler throws may unwind through the system's message dispatch:
// it is shown in the box like the framework's own errors.
TEST_F(ApplicationWindowTest, ErrorOfAnyKindInAHandlerIsShownAndTheLoopGoesOn)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    const struct {
        const char* name;
        std::function<void()> fail;
        std::string shown;
    } failures[] = {
        {"out of memory", [] { throw std::bad_alloc(); }, std::string(ExpectedTexts::ErrorOutOfMemory) + "."},
        {"anything else", [] { throw 7; }, std::string(ExpectedTexts::ErrorUnexpected) + "."},
    };
    std::vector<std::function<void()>> steps;
    for (const auto& failure : failures) {
        steps.push_back([&] { probe->timerFailure = failure.fail; });
        steps.push_back([&] {
            SCOPED_TRACE(failure.name);
            const std::vector<HWND> shown = OwnBoxes();
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(SystemTitle(GetDlgItem(shown[0], 0xFFFF)), failure.shown);
            SendMessageA(GetDlgItem(shown[0], IDOK), BM_CLICK, 0, 0);
        });
    }
    int ticksAtClose = 0;
    steps.push_back([&] {
        EXPECT_EQ(OwnBoxes().size(), 0u);
        ticksAtClose = probe->ticks;
    });
    steps.push_back([&] { EXPECT_GT(probe->ticks, ticksAtClose) << "the timer goes on after the box"; });
    RunScript(application, steps);
}

// A system that refuses the application window gives the framework's error,
// not a program going on without its window.
TEST(ApplicationWindowCreationTest, RefusedApplicationWindowIsTheCreateWindowError)
{
    RefusedWindows refused("TApplication");
    ASSERT_TRUE(refused.Installed());
    Win32DesktopServices desktop;
    try {
        ApplicationWindow application(GetModuleHandleA(nullptr), desktop);
        ADD_FAILURE() << "made without its window";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, ExpectedTexts::ErrorCreateWindow);
    }
}

// When not even the box's text can be made, the box still opens, saying that
// memory ran out, and the loop goes on.
TEST_F(ApplicationWindowTest, ErrorWhoseBoxTextCannotBeMadeShowsTheOutOfMemoryBox)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    std::vector<std::function<void()>> steps;
    steps.push_back([&] {
        probe->timerFailure = [] {
            Exception error("an error whose text is copied into the box");
            // Moved, so that only the copy made for the box allocates.
            FailNextAllocation();
            throw std::move(error);
        };
    });
    steps.push_back([&] {
        const std::vector<HWND> shown = OwnBoxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(SystemTitle(GetDlgItem(shown[0], 0xFFFF)), ExpectedTexts::ErrorOutOfMemory);
        SendMessageA(GetDlgItem(shown[0], IDOK), BM_CLICK, 0, 0);
    });
    int ticksAtClose = 0;
    steps.push_back([&] { ticksAtClose = probe->ticks; });
    steps.push_back([&] { EXPECT_GT(probe->ticks, ticksAtClose) << "the timer goes on after the box"; });
    RunScript(application, steps);
}

// An access key is taken in the message loop itself, outside any window's
// message processing; the click it runs still ends in the box, not the loop.
TEST_F(ApplicationWindowTest, ErrorInAButtonPressedByItsAccessKeyIsShownAndTheLoopGoesOn)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    probe->copyError = true;
    auto closeTheBox = [&](const char* route) {
        return [&, route] {
            SCOPED_TRACE(route);
            const std::vector<HWND> shown = OwnBoxes();
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(SystemTitle(GetDlgItem(shown[0], 0xFFFF)), "Copy went wrong.");
            SendMessageA(GetDlgItem(shown[0], IDOK), BM_CLICK, 0, 0);
        };
    };
    RunScript(application, {
                               [] { Press("alt+c"); },
                               closeTheBox("Alt and the letter"),
                               [&] {
                                   EXPECT_EQ(OwnBoxes().size(), 0u);
                                   SetFocus(Control("CheckBox1"));
                                   Press("c");
                               },
                               closeTheBox("the letter alone on a check box"),
                               [&] {
                                   EXPECT_EQ(OwnBoxes().size(), 0u);
                                   EXPECT_EQ(probe->copies, 2);
                               },
                           });
}

TEST_F(ApplicationWindowTest, MessageHookSeesMessagesFirstAndAnErrorInItEndsTheLoop)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    PostMessageA(Form(), WM_APP + 8, 0, 0);
    PostMessageA(Form(), WM_APP + 7, 0, 0);
    try {
        application.Run();
        ADD_FAILURE() << "the loop went on";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, "from the message hook");
    }
    EXPECT_EQ(probe->hookedMessages, 1);
}

int boxesShown = 0;
int WINAPI CountBoxAndClose(HWND, LPCSTR, LPCSTR, UINT)
{
    ++boxesShown;
    return IDOK;
}

// A close that comes while the clipboard wait answers the messages sent to
// the program ends it without an error box on the way out.
TEST_F(ApplicationWindowTest, CloseDuringTheClipboardWaitEndsTheApplicationWithoutABox)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    probe->copyToClipboard = true;
    clipboard::HeldElsewhere clipboard(false);
    ASSERT_TRUE(clipboard.Held());
    boxesShown = 0;
    ImportHook boxes("user32.dll", "MessageBoxA", reinterpret_cast<void*>(&CountBoxAndClose));
    ASSERT_TRUE(boxes.Installed());
    RunScript(application, {
                               [&] {
                                   // Sent from another thread without waiting: taken at the program's
                                   // next look at its messages, inside the clipboard wait.
                                   std::thread([this] { SendNotifyMessageA(Form(), WM_CLOSE, 0, 0); }).join();
                                   SendMessageA(Control("Button1"), BM_CLICK, 0, 0);
                               },
                           });
    EXPECT_EQ(probe->copies, 1);
    EXPECT_TRUE(application.Terminated());
    EXPECT_EQ(boxesShown, 0) << "an error box opened after the close";
}

}  // namespace

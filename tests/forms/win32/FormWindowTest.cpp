// The form framework on real windows: the main form built from its resource,
// the application window, activation, minimising, the keyboard and the
// exception box.
#include "forms/BuiltForm.h"
#include "forms/Msg.h"
#include "forms/win32/ApplicationWindow.h"
#include "forms/win32/Controls.h"
#include "forms/win32/GdiObjects.h"
#include "platform/win32/Win32DesktopServices.h"
#include "shell/StartUp.h"
#include "support/ExpectedTexts.h"
#include "support/FailingAllocation.h"
#include "support/win32/DesktopWindows.h"
#include "support/win32/ImportHook.h"
#include "support/win32/Keys.h"
#include "support/win32/ProcessObjects.h"
#include "support/win32/RefusedWindows.h"
#include "support/win32/TestPlatform.h"
#include "support/win32/Wait.h"
#include "ui/Unit1.h"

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

// Aware of the resolution as Velta is, before any window exists: told the
// system's resolution, the form scales by its own rule, not by the system's
// stretching.
const bool declaredAsVelta = [] {
    Win32DesktopServices desktop;
    DeclareDpiAwareness(desktop);
    return true;
}();

// Steps taken one after another from inside the application's message loop
// (also from inside a modal box's loop), at least StepMs apart, so that the
// form's shorter timer ticks between two steps; after the last the loop ends.
std::vector<std::function<void()>> scriptSteps;
std::size_t nextStep = 0;
UINT_PTR stepTimer = 0;
constexpr UINT StepMs = 80;

void CALLBACK TakeStep(HWND, UINT, UINT_PTR, DWORD)
{
    // A step that waits answers messages, this timer's among them: the next
    // step comes only once it has returned.
    static bool inStep = false;
    if (inStep)
        return;
    if (nextStep < scriptSteps.size() && !testing::Test::HasFatalFailure()) {
        inStep = true;
        scriptSteps[nextStep++]();
        inStep = false;
        // A timer keeps its schedule: after a late tick (a loaded machine, a
        // step that took long) the next would come at once. Set again once
        // the step is done, it counts anew, and the form's timer ticks between.
        SetTimer(nullptr, stepTimer, StepMs, TakeStep);
    } else {
        PostQuitMessage(0);
    }
}

void RunScript(ApplicationWindow& application, std::vector<std::function<void()>> steps)
{
    scriptSteps = std::move(steps);
    nextStep = 0;
    stepTimer = SetTimer(nullptr, 0, StepMs, TakeStep);
    application.Run();
    KillTimer(nullptr, stepTimer);
    if (!testing::Test::HasFatalFailure()) {
        EXPECT_EQ(nextStep, scriptSteps.size()) << "the loop ended before the script did";
    }
}

// A step that waits, with the loop running, until the condition holds; a
// failure, which ends the script, when it has not after the patience.
std::function<void()> Until(std::function<bool()> condition, std::string what)
{
    DWORD start = 0;
    return [=]() mutable {
        if (!start)
            start = GetTickCount();
        if (condition())
            return;
        if (static_cast<int>(GetTickCount() - start) < Patience) {
            --nextStep;  // taken again at the next step
            return;
        }
        ADD_FAILURE() << what;
        nextStep = scriptSteps.size();  // the steps after it would wait in vain
    };
}

struct ProbeForm {
    static constexpr const char* ClassName = "TFormVELTA";
    static const TPublishedMethod<ProbeForm> Published[5];

    ProbeForm(BuiltForm& window, TApplication& application, DesktopServices&) : window(window), application(application)
    {
        window.SetTop(16);
        window.SetLeft(16);
    }
    void Timer1Timer(TObject*)
    {
        ++ticks;
        if (timerError) {
            timerError = false;
            throw Exception("Timer went wrong");
        }
        if (timerFailure) {
            const auto fail = timerFailure;
            timerFailure = nullptr;
            fail();
        }
    }
    void ApplicationEvents1Deactivate(TObject* sender)
    {
        deactivations.push_back(sender);
        activeAtDeactivate = application.Active();
        if (deactivateError) {
            deactivateError = false;
            throw Exception("Deactivate went wrong");
        }
    }
    void Button1Click(TObject*)
    {
        ++copies;
        if (copyError)
            throw Exception("Copy went wrong");
        if (copyToClipboard)
            application.Clipboard().SetAsText("copied");
    }
    void Button2Click(TObject*) { ++exits; }
    void ApplicationEvents1Message(TMsg& msg, bool& handled)
    {
        if (msg.message == WM_APP + 7)
            throw Exception("from the message hook");
        if (msg.message == WM_APP + 8) {
            ++hookedMessages;
            handled = true;
        }
    }

    BuiltForm& window;
    TApplication& application;
    bool timerError = false;
    std::function<void()> timerFailure;  // throws something else than the framework's error
    bool copyError = false;
    bool copyToClipboard = false;
    bool deactivateError = false;
    int ticks = 0;
    std::vector<TObject*> deactivations;
    bool activeAtDeactivate = true;
    int copies = 0;
    int exits = 0;
    int hookedMessages = 0;
};

const TPublishedMethod<ProbeForm> ProbeForm::Published[5] = {
    {"Timer1Timer", &ProbeForm::Timer1Timer},
    {"ApplicationEvents1Deactivate", &ProbeForm::ApplicationEvents1Deactivate},
    {"Button1Click", &ProbeForm::Button1Click},
    {"Button2Click", &ProbeForm::Button2Click},
    {"ApplicationEvents1Message", &ProbeForm::ApplicationEvents1Message},
};

struct FormWindowTest : ::testing::Test {
    FormWindowTest() { application.SetTitle("Velta"); }

    HWND Form() const { return application.MainForm()->Handle(); }
    HWND Control(const char* name) const
    {
        return dynamic_cast<ControlWindow&>(application.MainForm()->Component(name)).Handle();
    }

    Win32DesktopServices desktop;
    ApplicationWindow application{GetModuleHandleA(nullptr), desktop};
};

// The figures of the form at 96 dpi; at another resolution they grow by the
// text height of the scaled font over 11.
struct ControlLayout {
    const char* name;
    const char* windowClass;
    int left, top, width, height;
    const char* caption;  // code page 932 bytes
};

const ControlLayout controlLayouts[] = {
    {"Memo1", "Edit", 4, 44, 341, 65, ""},
    {"CheckBox2", "Button", 4, 22, 341, 17, ExpectedTexts::CaptionPrintTrigger},
    {"CheckBox1", "Button", 4, 4, 341, 17, ExpectedTexts::CaptionShiftTrigger},
    {"Button1", "Button", 192, 116, 73, 20, "&Copy"},
    {"Button2", "Button", 272, 116, 73, 20, "&Exit"},
};

int SystemDpi() { return GetDeviceCaps(ScreenDC().Get(), LOGPIXELSY); }

int RoundedQuotient(int numerator, int denominator) { return (2 * numerator + denominator) / (2 * denominator); }

// The text height the system gives the form's face at this font height.
int MeasuredTextHeight(int fontHeight)
{
    const OwnedFont font(CreateFontA(fontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0,
                                     ExpectedTexts::FontMsGothic));
    ScreenDC screen;
    SelectedObject selected(screen.Get(), font.Get());
    SIZE size{};
    GetTextExtentPoint32A(screen.Get(), "0", 1, &size);
    return size.cy;
}

TEST_F(FormWindowTest, MainFormHasTheResourcesLayoutAtTheSystemResolution)
{
    // The test command runs this once at 96 dpi and once at 120 dpi.
    const char* expectedDpi = std::getenv("VELTA_EXPECT_DPI");
    const int dpi = SystemDpi();
    ASSERT_EQ(dpi, expectedDpi ? std::atoi(expectedDpi) : 96) << "the prefix's resolution was not set";
    const int fontHeight = dpi == 96 ? -11 : -RoundedQuotient(11 * dpi, 96);
    const int textHeight = dpi == 96 ? 11 : MeasuredTextHeight(fontHeight);
    auto scaled = [&](int value) { return RoundedQuotient(value * textHeight, 11); };

    application.CreateForm(FormVELTA);
    const HWND form = Form();
    EXPECT_EQ(ClassName(form), "TFormVELTA");
    EXPECT_EQ(SystemTitle(form), "Velta");
    EXPECT_FALSE(IsWindowVisible(form)) << "shown before the loop runs";

    // The application window: top-level, zero-size, titled, the form's owner.
    const HWND owner = GetWindow(form, GW_OWNER);
    EXPECT_EQ(owner, application.Handle());
    EXPECT_EQ(GetWindowLongA(form, GWL_STYLE) & WS_CHILD, 0);
    EXPECT_EQ(GetWindow(owner, GW_OWNER), nullptr);
    EXPECT_EQ(SystemTitle(owner), "Velta");
    RECT ownerBounds{};
    GetWindowRect(owner, &ownerBounds);
    EXPECT_EQ(ownerBounds.right - ownerBounds.left, 0);
    EXPECT_EQ(ownerBounds.bottom - ownerBounds.top, 0);

    const LONG style = GetWindowLongA(form, GWL_STYLE);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);

    RECT bounds{}, client{};
    GetWindowRect(form, &bounds);
    GetClientRect(form, &client);
    EXPECT_EQ(bounds.left, 16);
    EXPECT_EQ(bounds.top, 16);
    EXPECT_EQ(client.right, scaled(349));
    EXPECT_EQ(client.bottom, scaled(141));

    for (const auto& layout : controlLayouts) {
        SCOPED_TRACE(layout.name);
        const HWND control = Control(layout.name);
        EXPECT_EQ(GetParent(control), form);
        EXPECT_STRCASEEQ(ClassName(control).c_str(), layout.windowClass);
        RECT place{};
        GetWindowRect(control, &place);
        MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&place), 2);
        EXPECT_EQ(place.left, scaled(layout.left));
        EXPECT_EQ(place.top, scaled(layout.top));
        EXPECT_EQ(place.right - place.left, scaled(layout.width));
        EXPECT_EQ(place.bottom - place.top, scaled(layout.height));
        EXPECT_EQ(SystemTitle(control), layout.caption);
        EXPECT_TRUE(IsWindowEnabled(control));
        EXPECT_TRUE(GetWindowLongA(control, GWL_STYLE) & WS_TABSTOP);
        LOGFONTA font{};
        GetObjectA(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)), sizeof font, &font);
        EXPECT_EQ(font.lfHeight, fontHeight);
        EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET);
        EXPECT_STREQ(font.lfFaceName, ExpectedTexts::FontMsGothic);
    }

    const LONG checkBox = GetWindowLongA(Control("CheckBox1"), GWL_STYLE) & BS_TYPEMASK;
    EXPECT_EQ(checkBox, BS_AUTOCHECKBOX);
    EXPECT_EQ(SendMessageA(Control("CheckBox1"), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageA(Control("CheckBox2"), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(GetWindowLongA(Control("Button1"), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);

    // The memo: read-only, multi-line, no wrapping, no scroll bars, a sunken edge.
    const HWND memo = Control("Memo1");
    const LONG memoStyle = GetWindowLongA(memo, GWL_STYLE);
    EXPECT_TRUE(memoStyle & ES_READONLY);
    EXPECT_TRUE(memoStyle & ES_MULTILINE);
    EXPECT_TRUE(memoStyle & ES_AUTOHSCROLL);
    EXPECT_FALSE(memoStyle & (WS_HSCROLL | WS_VSCROLL));
    EXPECT_TRUE(GetWindowLongA(memo, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);

    // The form, and the memo and check boxes on it, in the button face colour
    // rather than an edit field's white.
    EXPECT_EQ(reinterpret_cast<HBRUSH>(GetClassLongPtrA(form, GCLP_HBRBACKGROUND)), GetSysColorBrush(COLOR_BTNFACE));
    for (const char* name : {"Memo1", "CheckBox1", "CheckBox2"}) {
        SCOPED_TRACE(name);
        HDC dc = GetDC(Control(name));
        const LRESULT brush = SendMessageA(form, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                           reinterpret_cast<LPARAM>(Control(name)));
        EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), GetSysColorBrush(COLOR_BTNFACE));
        EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_BTNFACE));
        EXPECT_EQ(GetTextColor(dc), GetSysColor(COLOR_WINDOWTEXT));
        ReleaseDC(Control(name), dc);
    }

    FormVELTA = nullptr;
}

// The form's client area and each control's place in it, in pixels.
std::vector<std::string> LayoutInPixels(HWND form, const std::function<HWND(const char*)>& control)
{
    const auto text = [](const RECT& r) {
        return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
               std::to_string(r.bottom);
    };
    RECT client{};
    GetClientRect(form, &client);
    std::vector<std::string> layout{"client " + text(client)};
    for (const auto& l : controlLayouts) {
        RECT place{};
        GetWindowRect(control(l.name), &place);
        MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&place), 2);
        layout.push_back(std::string(l.name) + " " + text(place));
    }
    return layout;
}

// Moved to a monitor of half as many dpi again, the system sends the new
// resolution and a suggested rectangle grown by it: the form takes the
// place and keeps its layout in pixels, frame sized around it.
TEST_F(FormWindowTest, MovedToAnotherResolutionTheFormKeepsItsLayoutInPixels)
{
    application.CreateForm(FormVELTA);
    const HWND form = Form();
    const auto control = [this](const char* name) { return Control(name); };
    const std::vector<std::string> before = LayoutInPixels(form, control);
    RECT window{};
    GetWindowRect(form, &window);
    const int dpi = SystemDpi() * 3 / 2;
    RECT suggested{40, 60, 40 + (window.right - window.left) * 3 / 2, 60 + (window.bottom - window.top) * 3 / 2};
    SendMessageA(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));

    GetWindowRect(form, &window);
    EXPECT_EQ(window.left, 40);
    EXPECT_EQ(window.top, 60);
    EXPECT_EQ(LayoutInPixels(form, control), before);
    FormVELTA = nullptr;
}

TEST_F(FormWindowTest, ExeNameIsTheWholePathOfTheExecutable)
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
TEST_F(FormWindowTest, ExeNameOpensThisVeryProgramOrIsEmpty)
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

TEST_F(FormWindowTest, MemoTextIsItsLinesEachFollowedByCrLf)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    TMemo& memo = dynamic_cast<TMemo&>(application.MainForm()->Component("Memo1"));
    memo.AddLine("\xC0\xB2\xC4\xD9\t:\x96\xB3\x91\xE8");  // ﾀｲﾄﾙ	:無題
    memo.AddLine("");
    EXPECT_EQ(memo.Text(), "\xC0\xB2\xC4\xD9\t:\x96\xB3\x91\xE8\r\n\r\n");
    EXPECT_EQ(SystemTitle(Control("Memo1")), memo.Text()) << "the control shows the text";
    memo.Clear();
    EXPECT_EQ(memo.Text(), "");
    EXPECT_EQ(SystemTitle(Control("Memo1")), "");
}

// Another program may set the memo's text (WM_SETTEXT): the memo's text is
// what the control holds, so what Copy copies is what is shown, and the
// next rebuild replaces the foreign text even when the report is the same.
TEST_F(FormWindowTest, MemoTextIsWhatTheControlHoldsAndARebuildReplacesATextSetFromOutside)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    TMemo& memo = dynamic_cast<TMemo&>(application.MainForm()->Component("Memo1"));
    const HWND control = Control("Memo1");
    memo.AddLine("report");
    // As long as the report, longer, shorter, the report with more after it
    // (a character of one byte or of two), and nothing.
    for (const char* forged : {"forged\r\n", "a forged report\r\n", "rep", "report\r\nx", "report\r\n\x83\x65", ""}) {
        SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(forged));
        EXPECT_EQ(memo.Text(), forged) << "the text shown";
        memo.BeginUpdate();
        memo.Clear();
        memo.AddLine("report");
        memo.EndUpdate();
        EXPECT_EQ(SystemTitle(control), "report\r\n")
            << "the same report replaced the foreign text \"" << forged << '"';
        EXPECT_EQ(memo.Text(), "report\r\n");
    }
    SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("forged\r\n"));
    memo.AddLine("added");
    EXPECT_EQ(SystemTitle(control), "forged\r\nadded\r\n") << "a line is added to the text shown";
}

TEST_F(FormWindowTest, MemoShowsARebuildOnlyWhenItIsCompleteAndOnlyWhenItChanged)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    TMemo& memo = dynamic_cast<TMemo&>(application.MainForm()->Component("Memo1"));
    const HWND control = Control("Memo1");
    const auto rebuild = [&](const char* line) {
        memo.BeginUpdate();
        memo.Clear();
        memo.AddLine(line);
        EXPECT_EQ(SystemTitle(control), "first\r\n") << "nothing is shown halfway";
        memo.EndUpdate();
    };
    memo.AddLine("first");
    SendMessageA(control, EM_SETSEL, 1, 3);
    rebuild("first");
    DWORD start = 0, end = 0;
    SendMessageA(control, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u) << "an unchanged text is not set again, so the selection stays";
    EXPECT_EQ(end, 3u);
    rebuild("second");
    EXPECT_EQ(SystemTitle(control), "second\r\n");
    EXPECT_EQ(memo.Text(), "second\r\n");
}

TEST_F(FormWindowTest, ShownFormHasTheFocusOnCheckBox1AndMinimisesAndRestoresWithTheApplication)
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
TEST_F(FormWindowTest, FormComesBackWhateverPathRestoresTheApplication)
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

TEST_F(FormWindowTest, ActiveFollowsTheApplicationsActivationAndDeactivateRunsFromThePostedNotice)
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

struct ShownBox {
    int count = 0;
    HWND box = nullptr;
};

BOOL CALLBACK CountBox(HWND window, LPARAM found)
{
    auto* shown = reinterpret_cast<ShownBox*>(found);
    if (ClassName(window) == "#32770" && IsWindowVisible(window)) {
        ++shown->count;
        shown->box = window;
    }
    return TRUE;
}

ShownBox FindBoxes()
{
    ShownBox shown;
    EnumThreadWindows(GetCurrentThreadId(), CountBox, reinterpret_cast<LPARAM>(&shown));
    return shown;
}

// The program's own switch to another program's window (as F1 brings the
// help forward) is over before the deactivation's work runs: that work, and
// the error box it may open, wait for the loop instead of holding up the
// switch inside the system's activation change, where the box's own
// activation would start the work a second time.
TEST_F(FormWindowTest, DeactivationsWorkWaitsForTheLoopInsteadOfHoldingUpTheSwitch)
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
                               Until([&] { return (box = FindBoxes().box) != nullptr; }, "no error box appeared"),
                               [&] { SendMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0); },
                               Until([] { return FindBoxes().count == 0; }, "the box did not close"),
                           });
    EXPECT_EQ(probe->deactivations.size(), 1u);
}

TEST_F(FormWindowTest, ErrorInATimerHandlerIsShownOnceAndTheLoopGoesOn)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    int ticksAtClose = 0;
    RunScript(application, {
                               [&] { probe->timerError = true; },
                               [&] {
                                   const ShownBox shown = FindBoxes();
                                   ASSERT_EQ(shown.count, 1);
                                   EXPECT_EQ(SystemTitle(shown.box), "Velta");
                                   EXPECT_EQ(GetWindow(shown.box, GW_OWNER), application.Handle());
                                   EXPECT_EQ(SystemTitle(GetDlgItem(shown.box, 0xFFFF)), "Timer went wrong.");
                                   EXPECT_NE(GetDlgItem(shown.box, IDOK), nullptr);
                                   EXPECT_EQ(GetDlgItem(shown.box, IDCANCEL), nullptr);
                                   EXPECT_FALSE(IsWindowEnabled(Form()))
                                       << "the form is disabled while the box is shown";
                                   SendMessageA(GetDlgItem(shown.box, IDOK), BM_CLICK, 0, 0);
                               },
                               [&] {
                                   EXPECT_EQ(FindBoxes().count, 0);
                                   EXPECT_TRUE(IsWindowEnabled(Form()));
                                   EXPECT_TRUE(application.Active());
                                   ticksAtClose = probe->ticks;
                               },
                               [&] { EXPECT_GT(probe->ticks, ticksAtClose) << "the timer goes on after the box"; },
                           });
}

// The user presses OK and goes on with the keyboard: the closed box gives
// the activation back to the form, with its focus where it was.
TEST_F(FormWindowTest, KeysWorkAtOnceAfterTheErrorBoxIsClosed)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    HWND box = nullptr;
    RunScript(application,
              {
                  [&] { probe->timerError = true; },
                  Until([&] { return (box = FindBoxes().box) != nullptr; }, "no error box appeared"),
                  [&] { SendMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0); },
                  Until([&] { return FindBoxes().count == 0 && IsWindowEnabled(Form()); }, "the box did not close"),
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
TEST_F(FormWindowTest, ErrorOfAnyKindInAHandlerIsShownAndTheLoopGoesOn)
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
            const ShownBox shown = FindBoxes();
            ASSERT_EQ(shown.count, 1);
            EXPECT_EQ(SystemTitle(GetDlgItem(shown.box, 0xFFFF)), failure.shown);
            SendMessageA(GetDlgItem(shown.box, IDOK), BM_CLICK, 0, 0);
        });
    }
    int ticksAtClose = 0;
    steps.push_back([&] {
        EXPECT_EQ(FindBoxes().count, 0);
        ticksAtClose = probe->ticks;
    });
    steps.push_back([&] { EXPECT_GT(probe->ticks, ticksAtClose) << "the timer goes on after the box"; });
    RunScript(application, steps);
}

// A form resource from which no form can be made raises the resource error,
// and what was made of the form so far goes again: no font, no window.
struct BrokenForm {
    static const char* ClassName;
    static const TPublishedMethod<BrokenForm> Published[1];
    BrokenForm(BuiltForm&, TApplication&, DesktopServices&) { ADD_FAILURE() << ClassName << " was made"; }
    void Nothing(TObject*) {}
};
const char* BrokenForm::ClassName = nullptr;
const TPublishedMethod<BrokenForm> BrokenForm::Published[1] = {{"Nothing", &BrokenForm::Nothing}};

BOOL CALLBACK CountWindowOfClass(HWND window, LPARAM found)
{
    if (ClassName(window) == BrokenForm::ClassName)
        ++*reinterpret_cast<int*>(found);
    return TRUE;
}

TEST_F(FormWindowTest, BrokenFormResourceRaisesTheResourceErrorAndLeavesNothingBehind)
{
    // Taken by a window class of another procedure before the form comes.
    WNDCLASSA clash{};
    clash.lpfnWndProc = DefWindowProcA;
    clash.hInstance = GetModuleHandleA(nullptr);
    clash.lpszClassName = "TFormClash";
    RegisterClassA(&clash);

    for (const char* className :
         {"TFormBadFontColor", "TFormZeroDpi", "TFormZeroTextHeight", "TFormUnknownControl", "TFormClash"}) {
        SCOPED_TRACE(className);
        BrokenForm::ClassName = className;
        const auto attempt = [this] {
            BrokenForm* form = reinterpret_cast<BrokenForm*>(&application);  // anything but null
            try {
                application.CreateForm(form);
                ADD_FAILURE() << "made";
            } catch (const Exception& error) {
                EXPECT_EQ(error.Message, ExpectedTexts::ErrorFormResource);
            }
            EXPECT_EQ(form, nullptr);
        };
        // The system keeps a few objects of its own from a process's first
        // fonts and windows; what is left behind at every attempt is ours.
        attempt();
        const DWORD gdiBefore = GdiObjects(GetCurrentProcess());
        for (int i = 0; i < 10; ++i)
            attempt();
        EXPECT_EQ(GdiObjects(GetCurrentProcess()), gdiBefore) << "no font left behind";
        int windows = 0;
        EnumThreadWindows(GetCurrentThreadId(), CountWindowOfClass, reinterpret_cast<LPARAM>(&windows));
        EXPECT_EQ(windows, 0) << "no window left behind";
        EXPECT_EQ(application.MainForm(), nullptr);
    }
    UnregisterClassA("TFormClash", GetModuleHandleA(nullptr));
}

// A system that refuses the application window gives the framework's error,
// not a program going on without its window.
TEST(ApplicationWindowTest, RefusedApplicationWindowIsTheCreateWindowError)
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

HFONT WINAPI RefuseFont(int, int, int, int, int, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, LPCSTR)
{
    return nullptr;
}

// A font the system refuses is the resource error: no form goes on without it.
TEST_F(FormWindowTest, RefusedFontIsTheResourceError)
{
    ImportHook refuse("gdi32.dll", "CreateFontA", reinterpret_cast<void*>(&RefuseFont));
    ASSERT_TRUE(refuse.Installed());
    ProbeForm* probe = nullptr;
    try {
        application.CreateForm(probe);
        ADD_FAILURE() << "made without its font";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, ExpectedTexts::ErrorFormResource);
    }
    EXPECT_EQ(probe, nullptr);
    EXPECT_EQ(application.MainForm(), nullptr);
}

// When not even the box's text can be made, the box still opens, saying that
// memory ran out, and the loop goes on.
TEST_F(FormWindowTest, ErrorWhoseBoxTextCannotBeMadeShowsTheOutOfMemoryBox)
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
        const ShownBox shown = FindBoxes();
        ASSERT_EQ(shown.count, 1);
        EXPECT_EQ(SystemTitle(GetDlgItem(shown.box, 0xFFFF)), ExpectedTexts::ErrorOutOfMemory);
        SendMessageA(GetDlgItem(shown.box, IDOK), BM_CLICK, 0, 0);
    });
    int ticksAtClose = 0;
    steps.push_back([&] { ticksAtClose = probe->ticks; });
    steps.push_back([&] { EXPECT_GT(probe->ticks, ticksAtClose) << "the timer goes on after the box"; });
    RunScript(application, steps);
}

// An access key is taken in the message loop itself, outside any window's
// message processing; the click it runs still ends in the box, not the loop.
TEST_F(FormWindowTest, ErrorInAButtonPressedByItsAccessKeyIsShownAndTheLoopGoesOn)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    probe->copyError = true;
    auto closeTheBox = [&](const char* route) {
        return [&, route] {
            SCOPED_TRACE(route);
            const ShownBox shown = FindBoxes();
            ASSERT_EQ(shown.count, 1);
            EXPECT_EQ(SystemTitle(GetDlgItem(shown.box, 0xFFFF)), "Copy went wrong.");
            SendMessageA(GetDlgItem(shown.box, IDOK), BM_CLICK, 0, 0);
        };
    };
    RunScript(application, {
                               [] { Press("alt+c"); },
                               closeTheBox("Alt and the letter"),
                               [&] {
                                   EXPECT_EQ(FindBoxes().count, 0);
                                   SetFocus(Control("CheckBox1"));
                                   Press("c");
                               },
                               closeTheBox("the letter alone on a check box"),
                               [&] {
                                   EXPECT_EQ(FindBoxes().count, 0);
                                   EXPECT_EQ(probe->copies, 2);
                               },
                           });
}

TEST_F(FormWindowTest, MessageHookSeesMessagesFirstAndAnErrorInItEndsTheLoop)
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

TEST_F(FormWindowTest, ClosingTheMainFormEndsTheLoop)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    PostMessageA(Form(), WM_CLOSE, 0, 0);
    application.Run();  // returns
    EXPECT_TRUE(IsWindow(Form()));
}

TEST_F(FormWindowTest, KeyboardFollowsTheTabOrderAndTheAccessKeys)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    auto focusIs = [&](const char* name) {
        return [this, name] { EXPECT_EQ(GetFocus(), Control(name)) << "expected the focus on " << name; };
    };
    auto then = [](std::function<void()> check, std::function<void()> action) {
        return [check, action] {
            check();
            action();
        };
    };
    auto focus = [&](const char* name) { return [this, name] { SetFocus(Control(name)); }; };
    auto checked = [&](const char* name) { return SendMessageA(Control(name), BM_GETCHECK, 0, 0) == BST_CHECKED; };
    RunScript(application,
              {
                  then(focusIs("CheckBox1"), [] { Press("Tab"); }),
                  then(focusIs("CheckBox2"), [] { Press("Tab"); }),
                  then(focusIs("Memo1"), [] { Press("Tab"); }),
                  then(focusIs("Button1"), [] { Press("Tab"); }),
                  then(focusIs("Button2"), [] { Press("Tab"); }),
                  then(focusIs("CheckBox1"), [] { Press("shift+Tab"); }),
                  then(focusIs("Button2"), [] { Press("shift+Tab"); }),
                  then(focusIs("Button1"), focus("Memo1")),
                  // The letter alone does nothing in the memo; Alt and the letter works there.
                  [&] { Press("c"); },
                  [&] {
                      EXPECT_EQ(probe->copies, 0);
                      Press("alt+c");
                  },
                  [&] {
                      EXPECT_EQ(probe->copies, 1);
                      SetFocus(Control("CheckBox1"));
                      Press("e");  // the letter alone on a check box
                  },
                  [&] {
                      EXPECT_EQ(probe->exits, 1);
                      EXPECT_EQ(GetFocus(), Control("CheckBox1")) << "a button's access key leaves the focus";
                      Press("space");
                  },
                  [&] {
                      EXPECT_FALSE(checked("CheckBox1")) << "Space toggles the focused check box";
                      Press("Return");
                      Press("Escape");
                  },
                  [&] {
                      EXPECT_FALSE(checked("CheckBox1"));
                      EXPECT_EQ(probe->copies + probe->exits, 2) << "Enter and Esc on a check box do nothing";
                      EXPECT_TRUE(IsWindowVisible(Form()));
                      SetFocus(Control("Button1"));
                      Press("Return");
                  },
                  [&] {
                      EXPECT_EQ(probe->copies, 2) << "Enter presses the focused button";
                      Press("space");
                  },
                  [&] {
                      EXPECT_EQ(probe->copies, 3) << "Space presses the focused button";
                      Press("alt+x");  // no control has it
                  },
                  [&] { EXPECT_EQ(probe->copies + probe->exits, 4); },
              });
}

// An input method sends a double-byte character; the 8-bit loop takes it as
// two characters, lead byte then trail byte. テ ends in 0x65 ('e'), ウ in
// 0x45 ('E'), ツ in 0x63 ('c'), イ in 0x43 ('C'): none is an access key.
TEST_F(FormWindowTest, DoubleByteCharacterNeverPressesAnAccessKey)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    const wchar_t katakana[] = {L'\u30C6', L'\u30A6', L'\u30C4', L'\u30A4'};  // テ ウ ツ イ
    const auto posted = [](UINT message) {
        return [message](HWND control, wchar_t character) { PostMessageW(control, message, character, 1); };
    };
    const struct {
        const char* name;
        std::function<void(HWND, wchar_t)> type;
    } ways[] = {
        {"WM_IME_CHAR", posted(WM_IME_CHAR)},
        {"WM_CHAR", posted(WM_CHAR)},
        // Byte by byte, as the 8-bit loop takes them, with Alt held.
        {"WM_SYSCHAR",
         [this](HWND control, wchar_t character) {
             char bytes[2] = {};
             WideCharToMultiByte(CP_ACP, 0, &character, 1, bytes, 2, nullptr, nullptr);
             for (char byte : bytes) {
                 MSG msg{};
                 msg.hwnd = control;
                 msg.message = WM_SYSCHAR;
                 msg.wParam = static_cast<unsigned char>(byte);
                 msg.lParam = 1;
                 EXPECT_FALSE(application.MainForm()->HandleKeyboard(msg)) << "left to the control";
             }
         }},
        {"a Unicode key event", [](HWND, wchar_t character) { TypeCharacter(character); }},
    };
    std::vector<std::function<void()>> steps;
    for (const auto& way : ways) {
        for (const char* name : {"CheckBox1", "Button1"}) {
            const std::string where = std::string(way.name) + " on " + name;
            steps.push_back([this, &way, name, &katakana] {
                SetFocus(Control(name));
                for (wchar_t character : katakana)
                    way.type(Control(name), character);
            });
            steps.push_back([this, probe, where] {
                EXPECT_EQ(probe->copies, 0) << where;
                EXPECT_EQ(probe->exits, 0) << where;
                EXPECT_EQ(SendMessageA(Control("CheckBox1"), BM_GETCHECK, 0, 0), BST_CHECKED) << where;
                EXPECT_EQ(SendMessageA(Control("CheckBox2"), BM_GETCHECK, 0, 0), BST_UNCHECKED) << where;
                probe->copies = probe->exits = 0;
            });
        }
    }
    steps.push_back([] { Press("c"); });
    steps.push_back([probe] { EXPECT_EQ(probe->copies, 1) << "a letter after them is still an access key"; });
    RunScript(application, steps);
}

// Any program of the session can set another's window data; the framework
// never takes its objects from there.
TEST_F(FormWindowTest, WindowDataSetByAnotherProgramIsIgnored)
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

// Another program holds the clipboard open, as a screenshot tool does while
// it writes, until the object goes.
class ClipboardHeldElsewhere {
public:
    ClipboardHeldElsewhere()
    {
        std::promise<bool> opened;
        thread_ = std::thread([this, &opened] {
            const HWND owner = CreateWindowExA(0, "STATIC", "holder", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                               GetModuleHandleA(nullptr), nullptr);
            const bool held = OpenClipboard(owner) != FALSE;
            opened.set_value(held);
            WaitForSingleObject(release_, INFINITE);
            if (held)
                CloseClipboard();
            DestroyWindow(owner);
        });
        held = opened.get_future().get();
    }
    ~ClipboardHeldElsewhere()
    {
        SetEvent(release_);
        thread_.join();
        CloseHandle(release_);
    }
    bool held = false;

private:
    HANDLE release_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    std::thread thread_;
};

int boxesShown = 0;
int WINAPI CountBoxAndClose(HWND, LPCSTR, LPCSTR, UINT)
{
    ++boxesShown;
    return IDOK;
}

// A close that comes while the clipboard wait answers the messages sent to
// the program ends it without an error box on the way out.
TEST_F(FormWindowTest, CloseDuringTheClipboardWaitEndsTheApplicationWithoutABox)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    probe->copyToClipboard = true;
    ClipboardHeldElsewhere clipboard;
    ASSERT_TRUE(clipboard.held);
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

// Any program can send a window WM_NCDESTROY: the window lives on, linked to
// its object, until it is really gone, and then the main form's loss still
// ends the application.
TEST_F(FormWindowTest, DestroyMessageFromAnotherThreadCutsNoWindowFromItsObject)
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
TEST_F(FormWindowTest, WindowTheFrameworkDidNotMakeNeverReachesAnObject)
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

TEST_F(FormWindowTest, DestroyingTheMainFormEndsTheLoop)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    const HWND form = Form();
    scriptSteps = {[&] { DestroyWindow(form); }, [] { ADD_FAILURE() << "the loop went on without its form"; }};
    nextStep = 0;
    stepTimer = SetTimer(nullptr, 0, StepMs, TakeStep);
    application.Run();
    KillTimer(nullptr, stepTimer);
    EXPECT_EQ(nextStep, 1u);
}

// The system's colours as they are, and back to them however the test ends.
class SystemColorsChange {
public:
    explicit SystemColorsChange(std::vector<std::pair<int, COLORREF>> colors)
    {
        for (const auto& color : colors) {
            indices_.push_back(color.first);
            before_.push_back(GetSysColor(color.first));
            after_.push_back(color.second);
        }
        SetSysColors(static_cast<int>(indices_.size()), indices_.data(), after_.data());
    }
    ~SystemColorsChange() { SetSysColors(static_cast<int>(indices_.size()), indices_.data(), before_.data()); }

private:
    std::vector<int> indices_;
    std::vector<COLORREF> before_, after_;
};

// A change of the system's colours (a high-contrast theme, say) reaches the
// controls' next paint, text and background alike.
TEST_F(FormWindowTest, ControlsPaintInTheSystemsColoursOfTheMoment)
{
    // Under Wine the change stays in this process; on Windows it would
    // change every program's colours until undone, or for good if the test
    // were stopped in between.
    if (!RunningUnderWine())
        GTEST_SKIP() << "changes the colours of every program on Windows (SetSysColors is system-wide there)";
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    struct Painted {
        COLORREF text, background;
    };
    auto paint = [&](const char* name, UINT message) {
        ScreenDC screen;
        HDC dc = CreateCompatibleDC(screen.Get());
        SendMessageA(Form(), message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(Control(name)));
        const Painted painted{GetTextColor(dc), GetBkColor(dc)};
        DeleteDC(dc);
        return painted;
    };
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT) ^ 0xFFFFFF;
    const COLORREF face = GetSysColor(COLOR_BTNFACE) ^ 0xFFFFFF;
    SystemColorsChange change({{COLOR_WINDOWTEXT, text}, {COLOR_BTNFACE, face}});
    ASSERT_EQ(GetSysColor(COLOR_WINDOWTEXT), text) << "the system took the new colours";
    for (const auto& control : {std::make_pair("CheckBox1", WM_CTLCOLORSTATIC),
                                std::make_pair("Memo1", WM_CTLCOLOREDIT), std::make_pair("Memo1", WM_CTLCOLORSTATIC)}) {
        const Painted painted = paint(control.first, control.second);
        EXPECT_EQ(painted.text, text) << control.first;
        EXPECT_EQ(painted.background, face) << control.first;
    }
}

}  // namespace

// The form window on real windows: the main form built from its resource at
// the system's resolution, a resource or font it cannot be built from, the
// keyboard (tab order, access keys, double-byte characters), the controls'
// colours and the form's end.
#include "ProbeForm.h"
#include "forms/win32/GdiObjects.h"
#include "platform/win32/Win32DesktopServices.h"
#include "shell/StartUp.h"
#include "support/ExpectedTexts.h"
#include "support/win32/ImportHook.h"
#include "support/win32/Keys.h"
#include "support/win32/ProcessObjects.h"
#include "support/win32/Script.h"
#include "support/win32/TestPlatform.h"
#include "ui/Unit1.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using FormWindowTest = ProbeFormTest;

// Aware of the resolution as Velta is, before any window exists: told the
// system's resolution, the form scales by its own rule, not by the system's
// stretching.
const bool declaredAsVelta = [] {
    Win32DesktopServices desktop;
    DeclareDpiAwareness(desktop);
    return true;
}();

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
// 0x45 ('E'), ツ in 0x63 ('c'), イ in 0x43 ('C'). Another program may post
// the character's code itself, above 0xFF: っ (U+3063) and づ (U+3065) are
// 'c' and 'e' in their low byte. None is an access key.
TEST_F(FormWindowTest, DoubleByteCharacterNeverPressesAnAccessKey)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    const wchar_t characters[] = {L'\u30C6', L'\u30A6', L'\u30C4',
                                  L'\u30A4', L'\u3063', L'\u3065'};  // テ ウ ツ イ っ づ
    const auto posted = [](UINT message) {
        return [message](HWND control, wchar_t character) { PostMessageW(control, message, character, 1); };
    };
    const struct {
        const char* name;
        std::function<void(HWND, wchar_t)> type;
    } ways[] = {
        {"WM_IME_CHAR", posted(WM_IME_CHAR)},
        {"WM_CHAR", posted(WM_CHAR)},
        // The code itself, above 0xFF, as another program may post it to the 8-bit loop.
        {"WM_CHAR of the code as it is",
         [](HWND control, wchar_t character) { PostMessageA(control, WM_CHAR, character, 1); }},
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
            steps.push_back([this, &way, name, &characters] {
                SetFocus(Control(name));
                for (wchar_t character : characters)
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

TEST_F(FormWindowTest, ClosingTheMainFormEndsTheLoop)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    PostMessageA(Form(), WM_CLOSE, 0, 0);
    application.Run();  // returns
    EXPECT_TRUE(IsWindow(Form()));
}

TEST_F(FormWindowTest, DestroyingTheMainFormEndsTheLoop)
{
    ProbeForm* probe = nullptr;
    application.CreateForm(probe);
    const HWND form = Form();
    const std::size_t taken = StepsTakenBeforeTheLoopEnds(
        application, {[&] { DestroyWindow(form); }, [] { ADD_FAILURE() << "the loop went on without its form"; }});
    EXPECT_EQ(taken, 1u);
}

}  // namespace

#include "forms/win32/ApplicationWindow.h"

#include "forms/BuiltForm.h"
#include "forms/ClipboardAccess.h"
#include "forms/ExceptionBoxText.h"
#include "forms/FrameworkTexts.h"
#include "forms/Msg.h"
#include "forms/ResourceObject.h"
#include "forms/win32/ApplicationEventsHook.h"
#include "forms/win32/ProgramPath.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

constexpr char ApplicationWindowClass[] = "TApplication";
// Posted to the application window when the application loses activation.
constexpr UINT DeactivateNotice = WM_APP + 0x100;

// The executable's name without folder and extension: the title until one is set.
AnsiString DefaultTitle()
{
    AnsiString name = ModuleFileName();
    const auto folder = name.find_last_of("\\/:");
    if (folder != AnsiString::npos)
        name.erase(0, folder + 1);
    const auto dot = name.find_last_of('.');
    if (dot != AnsiString::npos)
        name.erase(dot);
    return name;
}

BOOL CALLBACK CollectEnabledWindow(HWND window, LPARAM windows)
{
    if (IsWindowVisible(window) && IsWindowEnabled(window))
        reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

// The last resort when not even the box's text can be made: memory is all
// that can be short then.
void ShowOutOfMemory(HWND owner, const char* title)
{
    MessageBoxA(owner, FrameworkTexts::ErrorOutOfMemory, title, MB_ICONSTOP | MB_OK);
}

}  // namespace

void ShowStartUpException(DesktopServices& desktop, const char* title)
{
    try {
        const AnsiString text = ExceptionBoxText(CurrentError().Message, desktop);
        MessageBoxA(nullptr, text.c_str(), title, MB_ICONSTOP | MB_OK);
    } catch (...) {
        ShowOutOfMemory(nullptr, title);
    }
}

ApplicationWindow::ApplicationWindow(HINSTANCE instance, DesktopServices& desktop)
    : instance_(instance), desktop_(desktop)
{
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance_;
    windowClass.hIcon = LoadIconA(instance_, FrameworkTexts::MainIcon);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = ApplicationWindowClass;
    if (!RegisterFrameworkClass(windowClass))
        throw Exception(FrameworkTexts::ErrorCreateWindow);
    // Zero-size, in the middle of the screen, so that boxes it owns open there.
    const int centreX = GetSystemMetrics(SM_CXSCREEN) / 2;
    const int centreY = GetSystemMetrics(SM_CYSCREEN) / 2;
    if (!CreateObjectWindow(ApplicationWindowClass, DefaultTitle().c_str(),
                            WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                            RECT{centreX, centreY, centreX, centreY}, nullptr, instance_))
        throw Exception(FrameworkTexts::ErrorCreateWindow);
    // The taskbar button's menu offers only what the application window does.
    HMENU menu = GetSystemMenu(Handle(), FALSE);
    DeleteMenu(menu, SC_MAXIMIZE, MF_BYCOMMAND);
    DeleteMenu(menu, SC_SIZE, MF_BYCOMMAND);
    DeleteMenu(menu, SC_MOVE, MF_BYCOMMAND);
    clipboard_ = std::make_unique<ClipboardAccess>(desktop_, reinterpret_cast<WindowHandle>(Handle()),
                                                   [this] { return terminated_; });
}

ApplicationWindow::~ApplicationWindow()
{
    mainForm_ = nullptr;
    // The form objects go before the windows and components they use.
    for (auto form = forms_.rbegin(); form != forms_.rend(); ++form) {
        form->destroy();
        form->window.reset();
    }
    clipboard_.reset();
    DestroyObjectWindow();
}

AnsiString ApplicationWindow::ExeName() const { return ModuleFileName(); }

void ApplicationWindow::SetTitle(const AnsiString& title) { SetWindowTextA(Handle(), title.c_str()); }

void ApplicationWindow::ShowCurrentException()
{
    try {
        ShowException(CurrentError());
    } catch (...) {
        char title[256] = {};
        GetWindowTextA(Handle(), title, sizeof title);
        ShowOutOfMemory(Handle(), title);
    }
}

void ApplicationWindow::Terminate()
{
    terminated_ = true;
    PostQuitMessage(0);
}

void ApplicationWindow::ShowException(const Exception& error)
{
    // A box that ends at once because the quit is pending would deactivate
    // the program on closing, and whatever failed there would fail again.
    if (terminated_ || showingException_)
        return;
    const AnsiString text = ExceptionBoxText(error.Message, desktop_);
    char title[256] = {};
    GetWindowTextA(Handle(), title, sizeof title);
    // The box disables its owner, the application window, itself; the
    // program's other windows are disabled here.
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), CollectEnabledWindow, reinterpret_cast<LPARAM>(&windows));
    windows.erase(std::remove(windows.begin(), windows.end(), Handle()), windows.end());
    HWND active = GetActiveWindow();
    // Nothing throws from here to the box's end.
    showingException_ = true;
    for (HWND window : windows)
        EnableWindow(window, FALSE);
    MessageBoxA(Handle(), text.c_str(), title, MB_ICONSTOP | MB_OK);
    for (HWND window : windows)
        EnableWindow(window, TRUE);
    showingException_ = false;
    if (active && IsWindow(active) && IsWindowVisible(active))
        SetActiveWindow(active);
}

std::unique_ptr<BuiltForm> ApplicationWindow::BuildForm(const char* className, const TMethodTable& methods)
{
    AnsiString resourceName = className;
    for (char& c : resourceName)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    HRSRC resource = FindResourceA(instance_, resourceName.c_str(), RT_RCDATA);
    HGLOBAL loaded = resource ? LoadResource(instance_, resource) : nullptr;
    const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    if (!bytes)
        ThrowFormResourceError();
    const AnsiString text(bytes, SizeofResource(instance_, resource));
    return std::make_unique<FormWindow>(*this, className, ParseFormResource(text), methods);
}

void ApplicationWindow::AdoptForm(std::unique_ptr<BuiltForm> window, std::function<void()> destroy)
{
    if (!mainForm_)
        mainForm_ = static_cast<FormWindow*>(window.get());
    forms_.push_back({std::move(window), std::move(destroy)});
}

void ApplicationWindow::AddApplicationEvents(ApplicationEventsHook* events) { events_.push_back(events); }

void ApplicationWindow::RemoveApplicationEvents(ApplicationEventsHook* events)
{
    events_.erase(std::remove(events_.begin(), events_.end(), events), events_.end());
}

void ApplicationWindow::Run()
{
    if (!mainForm_)
        return;
    ShowMainForm();
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (OfferMessage(msg))
            continue;
        if (mainForm_->HandleKeyboard(msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// Errors raised here are not caught: they end the loop.
bool ApplicationWindow::OfferMessage(MSG& msg)
{
    TMsg offered;
    offered.hwnd = reinterpret_cast<WindowHandle>(msg.hwnd);
    offered.message = msg.message;
    offered.wParam = msg.wParam;
    offered.lParam = msg.lParam;
    bool handled = false;
    const auto events = events_;
    for (ApplicationEventsHook* event : events)
        if (event->OnMessage && !handled)
            event->OnMessage(offered, handled);
    msg.hwnd = reinterpret_cast<HWND>(offered.hwnd);
    msg.message = offered.message;
    msg.wParam = offered.wParam;
    msg.lParam = offered.lParam;
    return handled;
}

// The show state the process was started with decides the first showing:
// minimised without activation starts the application on the taskbar,
// maximised maximises the form, anything else shows it normally.
void ApplicationWindow::ShowMainForm()
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    const int show = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWNORMAL;
    if (show == SW_SHOWMINNOACTIVE) {
        ShowWindow(Handle(), SW_SHOWMINNOACTIVE);
        return;
    }
    ShowWindow(Handle(), SW_SHOWNA);
    mainForm_->Show(show == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
}

void ApplicationWindow::Minimize()
{
    if (IsIconic(Handle()))
        return;
    if (mainForm_)
        mainForm_->Hide();
    ShowWindow(Handle(), SW_MINIMIZE);
}

void ApplicationWindow::Restore()
{
    if (!IsIconic(Handle()))
        return;
    ShowWindow(Handle(), SW_RESTORE);  // shows the form again (OnSize)
    if (mainForm_)
        SetForegroundWindow(mainForm_->Handle());
}

// However the application window leaves the minimised state (the restore
// command, or another program's ShowWindow), the form comes back with it.
void ApplicationWindow::OnSize(WPARAM kind)
{
    const bool wasMinimized = std::exchange(minimized_, kind == SIZE_MINIMIZED);
    if (wasMinimized && !minimized_ && mainForm_)
        mainForm_->Show(SW_SHOW);
}

LRESULT ApplicationWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ACTIVATEAPP:
        OnActivateApp(wParam != 0);
        return 0;
    case DeactivateNotice:
        OnDeactivateNotice();
        return 0;
    case WM_SYSCOMMAND:
        return OnSysCommand(wParam, lParam);
    case WM_SIZE:
        OnSize(wParam);
        return 0;
    case WM_SETFOCUS:
        // Activating the application window activates the form it carries.
        if (mainForm_ && IsWindowVisible(mainForm_->Handle()) && IsWindowEnabled(mainForm_->Handle()))
            SetFocus(mainForm_->Handle());
        return 0;
    case WM_CLOSE:
        if (mainForm_)
            mainForm_->Close();
        return 0;
    }
    return DefWindowProcA(Handle(), message, wParam, lParam);
}

void ApplicationWindow::OnActivateApp(bool active)
{
    active_ = active;
    if (!active)
        PostMessageA(Handle(), DeactivateNotice, 0, 0);
}

void ApplicationWindow::OnDeactivateNotice()
{
    const auto events = events_;
    for (ApplicationEventsHook* event : events)
        if (event->OnDeactivate)
            Guarded([&] { event->OnDeactivate(this); });
}

LRESULT ApplicationWindow::OnSysCommand(WPARAM command, LPARAM lParam)
{
    switch (GET_SC_WPARAM(command)) {
    case SC_MINIMIZE:
        Minimize();
        return 0;
    case SC_RESTORE:
        Restore();
        return 0;
    }
    return DefWindowProcA(Handle(), WM_SYSCOMMAND, command, lParam);
}

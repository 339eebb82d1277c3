#include "forms/win32/FormWindow.h"

#include "forms/FrameworkTexts.h"
#include "forms/Scaling.h"
#include "forms/win32/ApplicationEventsHook.h"
#include "forms/win32/ResourceValues.h"
#include "forms/win32/TimerControl.h"

#include <algorithm>
#include <cctype>

namespace {

int SystemDpi()
{
    ScreenDC screen;
    return GetDeviceCaps(screen.Get(), LOGPIXELSY);
}

}  // namespace

FormWindow::FormWindow(FormOwner& owner, const char* className, const std::vector<ResourceObject>& resource,
                       const TMethodTable& methods)
    : owner_(owner)
{
    // The first object describes the form itself and must carry the expected class name; the empty
    // test comes first because front() needs an element.
    if (resource.empty() || resource.front().className != className)
        ThrowFormResourceError();
    const ResourceObject& form = resource.front();
    // Must precede the frame and the components, whose sizes go through the scale set here. It can
    // stay outside the try block: no window or component exists yet, and font_ frees itself.
    BuildFont(form, SystemDpi());
    try {
        // Needed before the class is registered, which takes its background brush from color_.
        color_ = SystemColor(form.Identifier("Color"), COLOR_BTNFACE);
        RegisterWindowClass(className);
        CreateWindowFrame(className, form);
        CreateComponents(resource, methods);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the window and the components made
        // so far are released by hand.
        Release();
        throw;
    }
}

FormWindow::~FormWindow() { Release(); }

// Whatever of the form exists goes, the half-built form's as the whole one's;
// the font follows when font_ goes.
void FormWindow::Release()
{
    // Components go while the window still exists, since a timer's destructor calls KillTimer with
    // the form's handle. The controls' destructors destroy no window; the child windows go with
    // the form's.
    components_.clear();
    // The window's last messages must not reach the components just freed.
    DestroyObjectWindow();
}

// The font is scaled from the design resolution to the system's, and then
// the layout by the font's text height over the design text height.
void FormWindow::BuildFont(const ResourceObject& form, int dpi)
{
    // Without PixelsPerInch the design resolution counts as the system's, so nothing is scaled.
    const int designDpi = form.Integer("PixelsPerInch", dpi);
    // A negative height asks for a character height, a positive one for a cell height; scaling
    // keeps the sign. With a design at 96 dpi and a system at 192, -11 becomes -22.
    int height = form.Integer("Font.Height", -11);
    if (dpi != designDpi)
        height = ScaleRounded(height, dpi, designDpi);
    LONG weight = FW_NORMAL;
    BYTE italic = FALSE, underline = FALSE, strikeOut = FALSE;
    for (const AnsiString& style : form.List("Font.Style")) {
        if (style == "fsBold")
            weight = FW_BOLD;
        else if (style == "fsItalic")
            italic = TRUE;
        else if (style == "fsUnderline")
            underline = TRUE;
        else if (style == "fsStrikeOut")
            strikeOut = TRUE;
        else
            ThrowFormResourceError();
    }
    font_ = OwnedFont(::CreateFontA(height, 0, 0, 0, weight, italic, underline, strikeOut,
                                    Charset(form.Identifier("Font.Charset")), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                    DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, form.Text("Font.Name").c_str()));
    if (!font_.Get())
        ThrowFormResourceError();
    fontColor_ = SystemColor(form.Identifier("Font.Color"), COLOR_WINDOWTEXT);
    // At the design resolution the scale stays 1/1, so the layout keeps its resource values.
    if (dpi == designDpi)
        return;
    ScreenDC screen;
    // Declared after the device context, so it is destroyed first: the old font is selected back
    // before the context is released.
    SelectedObject selected(screen.Get(), font_.Get());
    SIZE size{};
    GetTextExtentPoint32A(screen.Get(), "0", 1, &size);
    // With a TextHeight of 13 and a measured height of 26, a Width of 100 becomes 200. Without
    // TextHeight both numbers are the measured height and the layout keeps its size.
    scaleNumerator_ = size.cy;
    scaleDenominator_ = form.Integer("TextHeight", size.cy);
}

int FormWindow::Scaled(int value) const { return ScaleRounded(value, scaleNumerator_, scaleDenominator_); }

void FormWindow::RegisterWindowClass(const char* className)
{
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = owner_.Instance();
    windowClass.hIcon = LoadIconA(owner_.Instance(), FrameworkTexts::MainIcon);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // A system brush, which belongs to the system and must not be deleted.
    windowClass.hbrBackground = GetSysColorBrush(color_);
    windowClass.lpszClassName = className;
    // A second form of the same class finds the class registered already.
    if (!RegisterFrameworkClass(windowClass))
        ThrowFormResourceError();
}

void FormWindow::CreateWindowFrame(const char* className, const ResourceObject& form)
{
    DWORD style = WS_CLIPSIBLINGS | WS_CAPTION;
    const AnsiString border = form.Identifier("BorderStyle");
    // A missing border style means a sizeable frame; a name other than the two known here is a
    // resource error.
    if (border.empty() || border == "bsSizeable")
        style |= WS_THICKFRAME;
    else if (border != "bsSingle")
        ThrowFormResourceError();
    for (const AnsiString& icon : form.List("BorderIcons")) {
        if (icon == "biSystemMenu")
            style |= WS_SYSMENU;
        else if (icon == "biMinimize")
            style |= WS_MINIMIZEBOX;
        else if (icon == "biMaximize")
            style |= WS_MAXIMIZEBOX;
        else
            ThrowFormResourceError();
    }
    // The resource gives the client size, and AdjustWindowRectEx grows the rectangle outwards
    // around it, so left and top turn negative. A 300 by 200 client with 8 pixel borders and 31
    // pixels above it becomes {-8, -31, 308, 208}, a window of 316 by 239.
    RECT frame{0, 0, Scaled(form.Integer("ClientWidth", 0)), Scaled(form.Integer("ClientHeight", 0))};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    // The position is used as it stands, in pixels; only the size follows the font scale.
    const int left = form.Integer("Left", 0);
    const int top = form.Integer("Top", 0);
    const RECT bounds{left, top, left + frame.right - frame.left, top + frame.bottom - frame.top};
    if (!CreateObjectWindow(className, form.Text("Caption").c_str(), style, bounds, owner_.ApplicationHandle(),
                            owner_.Instance()))
        ThrowFormResourceError();
}

RECT FormWindow::ScaledBounds(const ResourceObject& description) const
{
    // Position and size are rounded separately, so controls of equal Width stay equally wide
    // wherever they stand. Rounding the right edge instead could make them differ by a pixel.
    const int left = Scaled(description.Integer("Left", 0));
    const int top = Scaled(description.Integer("Top", 0));
    return {left, top, left + Scaled(description.Integer("Width", 0)), top + Scaled(description.Integer("Height", 0))};
}

void FormWindow::CreateComponents(const std::vector<ResourceObject>& resource, const TMethodTable& methods)
{
    // A control also joins the form's tab order and keyboard handling.
    const auto control = [this](auto created) {
        // The plain pointer is taken before ownership moves into the returned pointer, which the
        // caller must store in components_.
        controls_.push_back(created.get());
        return std::unique_ptr<TComponent>(std::move(created));
    };
    const HWND form = Handle();
    const HFONT font = font_.Get();
    // Control identifiers stay clear of IDOK and IDCANCEL.
    int id = 100;
    // Starts after the form's own object. The identifier advances for every object, control or
    // not, so controls and timers never share one: a memo, a timer and a button get 100, 101 and
    // 102.
    for (auto object = resource.begin() + 1; object != resource.end(); ++object, ++id) {
        std::unique_ptr<TComponent> component;
        const AnsiString& type = object->className;
        if (type == "TMemo") {
            component = control(std::make_unique<MemoControl>(form, id, *object, ScaledBounds(*object), font));
        } else if (type == "TCheckBox") {
            component = control(std::make_unique<CheckBoxControl>(form, id, *object, ScaledBounds(*object), font));
        } else if (type == "TButton") {
            component =
                control(std::make_unique<ButtonControl>(form, id, *object, ScaledBounds(*object), font, methods));
        } else if (type == "TTimer") {
            auto timer = std::make_unique<TimerControl>(form, static_cast<UINT>(id), *object, methods);
            // WM_TIMER brings only the identifier; this list lets TimerOf find the object for it.
            timers_.push_back(timer.get());
            component = std::move(timer);
        } else if (type == "TApplicationEvents") {
            component = std::make_unique<ApplicationEventsHook>(owner_, *object, methods);
        } else {
            ThrowFormResourceError();
        }
        components_.emplace_back(object->name, std::move(component));
    }
}

TComponent& FormWindow::Component(const char* name)
{
    // Names are searched in resource order, so the first of two equal names wins. An unknown name
    // throws, and callers need no null test.
    for (auto& entry : components_)
        if (entry.first == name)
            return *entry.second;
    ThrowFormResourceError();
}

void FormWindow::SetTop(int top)
{
    // SetWindowPos takes both coordinates, so the current left edge is read back and passed
    // unchanged. The value is in screen pixels and is not scaled.
    RECT bounds{};
    GetWindowRect(Handle(), &bounds);
    SetWindowPos(Handle(), nullptr, bounds.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::SetLeft(int left)
{
    RECT bounds{};
    GetWindowRect(Handle(), &bounds);
    SetWindowPos(Handle(), nullptr, left, bounds.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The form allows closing; closing the main form ends the application.
void FormWindow::Close()
{
    // Neither branch destroys the window or its components, so a form that was hidden here can be
    // shown again.
    if (owner_.IsMainForm(*this))
        owner_.Terminate();
    else
        Hide();
}

void FormWindow::ShowCurrentException() { owner_.ShowCurrentException(); }

void FormWindow::Show(int showCommand)
{
    ShowWindow(Handle(), showCommand);
    UpdateWindow(Handle());
}

void FormWindow::Hide()
{
    // Must come before hiding, which takes the focus away from a control of the form.
    RememberFocus();
    ShowWindow(Handle(), SW_HIDE);
}

ControlWindow* FormWindow::ControlOf(HWND window) const
{
    // A handle that belongs to no control, such as the form's own, gives null, so callers test the
    // result.
    for (ControlWindow* control : controls_)
        if (control->Handle() == window)
            return control;
    return nullptr;
}

TimerControl* FormWindow::TimerOf(UINT id) const
{
    for (TimerControl* timer : timers_)
        if (timer->Id() == id)
            return timer;
    return nullptr;
}

std::vector<ControlWindow*> FormWindow::FocusableControls() const
{
    std::vector<ControlWindow*> focusable;
    // Tested afresh at each call, since controls can be disabled or hidden at any time.
    // IsWindowVisible also looks at the parents, so a hidden form has no focusable controls.
    for (ControlWindow* control : controls_)
        if (IsWindowVisible(control->Handle()) && IsWindowEnabled(control->Handle()))
            focusable.push_back(control);
    // The sort is stable, so controls with the same tab order keep their resource order.
    std::stable_sort(focusable.begin(), focusable.end(),
                     [](const ControlWindow* a, const ControlWindow* b) { return a->TabOrder() < b->TabOrder(); });
    return focusable;
}

void FormWindow::RememberFocus()
{
    HWND focus = GetFocus();
    // Focus on the form itself or in another window leaves the remembered control as it was.
    if (focus && IsChild(Handle(), focus))
        focus_ = focus;
}

// Back to the control that last had the focus, or to the first in tab order.
void FormWindow::RestoreFocus()
{
    // The remembered handle may since have been destroyed, hidden or disabled; the focus then goes
    // to the first focusable control instead.
    if (focus_ && IsWindow(focus_) && IsWindowVisible(focus_) && IsWindowEnabled(focus_)) {
        SetFocus(focus_);
        return;
    }
    const auto focusable = FocusableControls();
    if (!focusable.empty())
        SetFocus(focusable.front()->Handle());
}

void FormWindow::MoveFocus(bool backwards)
{
    const auto focusable = FocusableControls();
    if (focusable.empty())
        return;
    const auto count = static_cast<int>(focusable.size());
    int current = -1;
    for (int i = 0; i < count; ++i)
        if (focusable[i]->Handle() == GetFocus())
            current = i;
    int next;
    // With the focus on none of these controls, Tab starts at the first and Shift+Tab at the last.
    // Otherwise adding count - 1 steps back without going negative: from 0 of 3 controls, (0 + 2)
    // % 3 gives 2, the last.
    if (current < 0)
        next = backwards ? count - 1 : 0;
    else
        next = (current + (backwards ? count - 1 : 1)) % count;
    SetFocus(focusable[next]->Handle());
}

bool FormWindow::PressAccessKey(char key)
{
    // tolower is undefined for negative values, which a plain char above 0x7F can have, hence the
    // cast to unsigned char.
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
    // Controls without an access key store 0, so a zero character would otherwise match them.
    if (letter == 0)
        return false;
    // Only visible, enabled controls answer, and when two share a letter the first in tab order
    // takes it.
    for (ControlWindow* control : FocusableControls()) {
        if (control->AccessKey() == letter) {
            // Taken in the message loop, outside any window's message
            // processing: the click's error still goes to the box.
            Guarded([control] { control->PressAccessKey(); });
            return true;
        }
    }
    return false;
}

bool FormWindow::HandleKeyboard(const MSG& msg)
{
    // IsChild is false for the form's own window, so that is compared separately. Messages for
    // other windows are left alone.
    if (msg.hwnd != Handle() && !IsChild(Handle(), msg.hwnd))
        return false;
    switch (msg.message) {
    case WM_KEYDOWN:
        switch (msg.wParam) {
        case VK_TAB:
            // A negative key state means the key is down. Tab with Ctrl or Alt is not focus
            // movement and passes on.
            if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0)
                return false;
            MoveFocus(GetKeyState(VK_SHIFT) < 0);
            return true;
        case VK_RETURN: {
            // A focused button is pressed; elsewhere Enter does nothing (no default button).
            ControlWindow* focused = ControlOf(GetFocus());
            // The cast gives null both for another kind of control and for no control at all.
            // Enter is used up either way, so a focused memo does not receive it either.
            if (auto* button = dynamic_cast<ButtonControl*>(focused))
                button->Click();
            return true;
        }
        case VK_ESCAPE:
            return true;  // no cancel button
        }
        return false;
    case WM_SYSCHAR:
    case WM_CHAR: {
        // Has to see every character message, including those that press nothing, because it
        // remembers lead bytes from one call to the next.
        if (!IsSingleByteCharacter(msg.wParam))
            return false;  // text from an input method, never an access key
        // With Alt held the access key works from any control. A plain letter counts only while a
        // check box or button has the focus, so typing in a memo presses nothing.
        if (msg.message == WM_SYSCHAR)
            return PressAccessKey(static_cast<char>(msg.wParam));
        ControlWindow* focused = ControlOf(GetFocus());
        return focused && focused->TakesLetterAccessKeys() && PressAccessKey(static_cast<char>(msg.wParam));
    }
    }
    return false;
}

// The 8-bit loop takes a double-byte character as two character messages,
// lead byte then trail byte; the trail byte may look like any letter.
bool FormWindow::IsSingleByteCharacter(WPARAM character)
{
    // In the Shift-JIS code page, for example, 0x83 followed by 0x41 is one character: the first
    // call sets the flag and returns false, the second clears it and returns false, so 0x41 is not
    // taken for the letter A.
    if (trailByteNext_) {
        trailByteNext_ = false;
        return false;
    }
    if (character > 0xFF)
        return false;
    trailByteNext_ = IsDBCSLeadByte(static_cast<BYTE>(character)) != FALSE;
    return !trailByteNext_;
}

LRESULT FormWindow::OnControlColor(HDC dc, HWND control)
{
    int color = color_;
    // Memos bring their own background; other controls blend into the form.
    if (auto* memo = dynamic_cast<MemoControl*>(ControlOf(control)))
        color = memo->BackgroundColor();
    // Read at each paint, so that the text follows a change of the system's
    // colours as the background does.
    SetTextColor(dc, GetSysColor(fontColor_));
    // The text background and the returned brush must use the same colour, or the text would stand
    // in differently coloured boxes. The brush is the system's and is not freed.
    SetBkColor(dc, GetSysColor(color));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(color));
}

// Moved to a monitor of another resolution, the form keeps its layout in
// pixels, as built at the system's resolution: every control stays whole
// and sharp, only smaller or larger to the eye. It takes the place the
// system suggests, and its frame, which the system draws at the new
// resolution, is sized around the kept client area.
void FormWindow::OnDpiChanged(const RECT& suggested)
{
    RECT client{};
    GetClientRect(Handle(), &client);
    SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    RECT frame{}, framedClient{};
    GetWindowRect(Handle(), &frame);
    GetClientRect(Handle(), &framedClient);
    const int width = frame.right - frame.left + client.right - framedClient.right;
    const int height = frame.bottom - frame.top + client.bottom - framedClient.bottom;
    SetWindowPos(Handle(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT FormWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (ControlWindow* control = ControlOf(reinterpret_cast<HWND>(lParam)))
            control->OnCommand(HIWORD(wParam));
        return 0;
    case WM_TIMER:
        if (TimerControl* timer = TimerOf(static_cast<UINT>(wParam)))
            timer->Fire();
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
        return OnControlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DPICHANGED:
        OnDpiChanged(*reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_ACTIVATE:
        // The form, not the system, keeps the focus inside it across activation.
        if (LOWORD(wParam) == WA_INACTIVE)
            RememberFocus();
        else if (!HIWORD(wParam))
            RestoreFocus();
        return 0;
    case WM_SETFOCUS:
        RestoreFocus();
        return 0;
    case WM_SYSCOMMAND:
        if (GET_SC_WPARAM(wParam) == SC_MINIMIZE && owner_.IsMainForm(*this)) {
            owner_.Minimize();
            return 0;
        }
        // Also while the form is disabled behind an error box, where the
        // system's own handling would drop it.
        if (GET_SC_WPARAM(wParam) == SC_CLOSE) {
            Close();
            return 0;
        }
        break;
    case WM_CLOSE:
        Close();
        return 0;
    case WM_DESTROY:
        // The framework cuts its link before it destroys a form; destroyed
        // any other way, the main form still ends the application.
        if (owner_.IsMainForm(*this))
            owner_.Terminate();
        return 0;
    }
    return DefWindowProcA(Handle(), message, wParam, lParam);
}

/*
 * Builds a form with its controls from the objects of a form resource and then drives them from
 * window messages. The FormsForm constructor takes the first object as the form, prepares font and
 * scale, window class and window in that order, and makes a component from each further object;
 * Release undoes this. Afterwards WindowProc passes messages to HandleMessage, which looks up the
 * control or timer concerned and calls its handler under the application's Guarded. HandleKeyboard
 * is the second way in, for keys taken in the message loop: it moves the focus and presses buttons
 * and access keys.
 */
#include "platform/FormsControls.h"

#include "platform/FormsApplication.h"
#include "platform/Texts.h"

#include <algorithm>
#include <cctype>

namespace {

// The system colour index of a colour name of the form resource.
int SystemColor(const AnsiString& name, int absent)
{
    // An empty name yields the caller's default, while an unknown one is an error, so a misspelt
    // colour stops the form from being built.
    if (name.empty())
        return absent;
    if (name == "clBtnFace")
        return COLOR_BTNFACE;
    if (name == "clWindow")
        return COLOR_WINDOW;
    if (name == "clWindowText")
        return COLOR_WINDOWTEXT;
    ThrowFormResourceError();
}

BYTE Charset(const AnsiString& name)
{
    if (name == "SHIFTJIS_CHARSET")
        return SHIFTJIS_CHARSET;
    if (name.empty() || name == "DEFAULT_CHARSET")
        return DEFAULT_CHARSET;
    ThrowFormResourceError();
}

// Finds the letter after the first single ampersand, in lower case because PressAccessKey compares
// in lower case. "Save && &Quit" gives 'q': the doubled ampersand is stepped over as a literal
// one. Without an access key, or with the ampersand as the last byte, the result is 0.
char AccessKeyOf(const AnsiString& caption)
{
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(caption[i]);
        // The second byte can itself lie in the lead-byte range. Without this skip the walk would
        // fall out of step and could jump over a real ampersand.
        if (IsDBCSLeadByte(byte))
            ++i;
        else if (byte == '&' && caption[i + 1] == '&')
            ++i;
        else if (byte == '&')
            return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[i + 1])));
    }
    return 0;
}

// An event the resource leaves out gives an empty handler, so callers test the handler before they
// call it.
TNotifyEvent NotifyHandler(const FormObject& description, const char* event, const TMethodTable& methods)
{
    const AnsiString name = description.Identifier(event);
    return name.empty() ? TNotifyEvent() : methods.NotifyEvent(name);
}

}  // namespace

void FormsControl::Create(HWND form, int id, const FormObject& description, const char* windowClass, DWORD style,
                          DWORD exStyle, const RECT& bounds, HFONT font)
{
    const AnsiString caption = description.Text("Caption");
    tabOrder_ = description.Integer("TabOrder", 0);
    accessKey_ = AccessKeyOf(caption);
    // For a child window the menu argument carries the control's identifier. The window is visible
    // at once, but shows up only when the form itself is shown.
    handle_ = CreateWindowExA(exStyle, windowClass, caption.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | style,
                              bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, form,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    if (!handle_)
        ThrowFormResourceError();
    // The control keeps using this font without owning it. The form deletes it, and must do so
    // after the control's window is gone.
    SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

FormsMemo::FormsMemo(HWND form, int id, const FormObject& description, const RECT& bounds, HFONT font)
    : color_(SystemColor(description.Identifier("Color"), COLOR_WINDOW))
{
    DWORD style = ES_MULTILINE | ES_AUTOVSCROLL | ES_LEFT;
    if (description.Flag("ReadOnly", false))
        style |= ES_READONLY;
    if (!description.Flag("WordWrap", true))
        style |= ES_AUTOHSCROLL;  // long lines run on and scroll sideways instead of wrapping
    Create(form, id, description, "EDIT", style, WS_EX_CLIENTEDGE, bounds, font);
}

void FormsMemo::Clear()
{
    text_.clear();
    Show();
}

// A multi-line edit control breaks lines at CR LF, so a line added here ends with both. The text
// is kept in text_ and not read back from the window.
void FormsMemo::AddLine(const AnsiString& line)
{
    text_ += line + "\r\n";
    Show();
}

AnsiString FormsMemo::Text() const { return text_; }

// Updates nest: between the outermost BeginUpdate and its EndUpdate, Clear and AddLine change
// text_ alone and the window keeps its old content.
void FormsMemo::BeginUpdate() { ++updating_; }

void FormsMemo::EndUpdate()
{
    // Calls must be paired. One EndUpdate too many leaves the count at -1, and the next
    // BeginUpdate would bring it to 0, which no longer holds Show back.
    --updating_;
    Show();
}

// The whole text is set at once, so the memo keeps showing its first line
// and column instead of scrolling to where a caret would end; an unchanged
// text is not set again, so a repeated capture neither flickers nor loses
// the user's selection.
void FormsMemo::Show()
{
    if (updating_ > 0 || text_ == shown_)
        return;
    SetWindowTextA(Handle(), text_.c_str());
    // Remembers what the window now holds. Clearing the memo and adding the same lines within one
    // update then compares equal, and the window is left alone.
    shown_ = text_;
}

FormsCheckBox::FormsCheckBox(HWND form, int id, const FormObject& description, const RECT& bounds, HFONT font)
{
    Create(form, id, description, "BUTTON", BS_AUTOCHECKBOX, 0, bounds, font);
    // Two properties can tick the box: Checked, or State with cbChecked. Any other State than the
    // two named here is refused, a greyed one included.
    const AnsiString state = description.Identifier("State");
    if (!state.empty() && state != "cbChecked" && state != "cbUnchecked")
        ThrowFormResourceError();
    SetChecked(description.Flag("Checked", false) || state == "cbChecked");
}

// The window holds the state, with no copy in the object. BS_AUTOCHECKBOX lets the system toggle
// it on a click, so this reads the user's latest choice.
bool FormsCheckBox::Checked() const { return SendMessageA(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void FormsCheckBox::SetChecked(bool checked)
{
    SendMessageA(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void FormsCheckBox::PressAccessKey()
{
    // The key acts like a mouse click: the box takes the focus, and BM_CLICK then toggles it
    // through the control's own click handling.
    SetFocus(Handle());
    SendMessageA(Handle(), BM_CLICK, 0, 0);
}

FormsButton::FormsButton(HWND form, int id, const FormObject& description, const RECT& bounds, HFONT font,
                         const TMethodTable& methods)
    : onClick_(NotifyHandler(description, "OnClick", methods))
{
    Create(form, id, description, "BUTTON", BS_PUSHBUTTON, 0, bounds, font);
}

// The click comes back before SendMessage returns: the button sends WM_COMMAND to the form, which
// finds the control and calls OnCommand, and that runs onClick_ under the guard of WindowProc.
void FormsButton::Click() { SendMessageA(Handle(), BM_CLICK, 0, 0); }

// Calls the handler directly, without moving the focus or sending a click. An error it raises is
// caught by the Guarded call in FormsForm::PressAccessKey.
void FormsButton::PressAccessKey()
{
    if (onClick_)
        onClick_(this);
}

void FormsButton::OnCommand(WORD code)
{
    if (code == BN_CLICKED && onClick_)
        onClick_(this);
}

FormsTimer::FormsTimer(HWND form, UINT id, const FormObject& description, const TMethodTable& methods)
    : form_(form), id_(id), onTimer_(NotifyHandler(description, "OnTimer", methods))
{
    const int interval = description.Integer("Interval", 1000);
    // A timer with no handler or no positive interval is not started. running_ must then stay
    // false, so that the destructor kills no timer it did not set.
    if (interval <= 0 || !onTimer_)
        return;
    // With no callback given, the system delivers WM_TIMER to the form's window, where
    // HandleMessage finds this object by its id and calls Fire.
    if (!SetTimer(form_, id_, static_cast<UINT>(interval), nullptr))
        throw Exception(Texts::ErrorNoTimer);
    running_ = true;
}

FormsTimer::~FormsTimer()
{
    if (running_)
        KillTimer(form_, id_);
}

void FormsTimer::Fire()
{
    if (onTimer_)
        onTimer_(this);
}

FormsApplicationEvents::FormsApplicationEvents(FormsApplication& application, const FormObject& description,
                                               const TMethodTable& methods)
    : application_(application)
{
    OnDeactivate = NotifyHandler(description, "OnDeactivate", methods);
    const AnsiString message = description.Identifier("OnMessage");
    if (!message.empty())
        OnMessage = methods.MessageEvent(message);
    // Registration comes last, once both handlers are set. If a handler lookup throws, the
    // destructor does not run, and the application would be left with a pointer to a dead object
    // had it been registered earlier.
    application_.AddApplicationEvents(this);
}

FormsApplicationEvents::~FormsApplicationEvents() { application_.RemoveApplicationEvents(this); }

FormsForm::FormsForm(FormsApplication& application, const char* className, const std::vector<FormObject>& resource,
                     const TMethodTable& methods)
    : application_(application)
{
    // The first object describes the form itself and must be of the class asked for; the
    // constructor has acquired nothing yet, so throwing here needs no Release.
    if (resource.empty() || resource.front().className != className)
        ThrowFormResourceError();
    const FormObject& form = resource.front();
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // The order matters: the font yields the scale for the window and control sizes, the colour
    // goes into the window class, and the components need the finished window as their parent.
    try {
        BuildFont(form, dpi);
        color_ = SystemColor(form.Identifier("Color"), COLOR_BTNFACE);
        RegisterWindowClass(className);
        CreateWindowFrame(className, form);
        CreateComponents(resource, methods);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the font, window and components
        // made so far are released here before the error goes on.
        Release();
        throw;
    }
}

FormsForm::~FormsForm() { Release(); }

// Whatever of the form exists goes, the half-built form's as the whole one's.
void FormsForm::Release()
{
    // The components go first, while the window still exists, because a timer's destructor needs
    // the window to stop its timer.
    components_.clear();
    if (window_) {
        // The window's last messages must not reach the components just freed.
        SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    // Last, since the child windows use the font until DestroyWindow has destroyed them with the
    // form.
    if (font_)
        DeleteObject(font_);
}

// The font is scaled from the design resolution to the system's, and then
// the layout by the font's text height over the design text height.
void FormsForm::BuildFont(const FormObject& form, int dpi)
{
    // A missing PixelsPerInch counts as the system's own resolution, so nothing is scaled. A font
    // height of -11 designed at 96 becomes -13.75 before rounding on a system at 120. The negative
    // sign asks for a character height without the internal leading.
    const int designDpi = form.Integer("PixelsPerInch", dpi);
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
    font_ = ::CreateFontA(height, 0, 0, 0, weight, italic, underline, strikeOut, Charset(form.Identifier("Font.Charset")),
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                        form.Text("Font.Name").c_str());
    if (!font_)
        ThrowFormResourceError();
    fontColor_ = GetSysColor(SystemColor(form.Identifier("Font.Color"), COLOR_WINDOWTEXT));
    // At the design resolution the scale fields keep their initial values, and no text is
    // measured.
    if (dpi == designDpi)
        return;
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font_);
    // The extent's height belongs to the font and not to the character, so any one character will
    // do for measuring.
    SIZE size{};
    GetTextExtentPoint32A(screen, "0", 1, &size);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    // With a measured height of 16 and a TextHeight of 13, a design width of 130 becomes 160. If
    // TextHeight is missing, the measured height stands in for it and the ratio is 1.
    scaleNumerator_ = size.cy;
    scaleDenominator_ = form.Integer("TextHeight", size.cy);
}

int FormsForm::Scaled(int value) const { return ScaleRounded(value, scaleNumerator_, scaleDenominator_); }

void FormsForm::RegisterWindowClass(const char* className)
{
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = application_.Instance();
    windowClass.hIcon = LoadIconA(application_.Instance(), Texts::MainIcon);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // A system colour brush belongs to the system, so nothing here deletes it.
    windowClass.hbrBackground = GetSysColorBrush(color_);
    windowClass.lpszClassName = className;
    // A second form of the same class finds the class registered already.
    if (!RegisterFrameworkClass(windowClass))
        ThrowFormResourceError();
}

void FormsForm::CreateWindowFrame(const char* className, const FormObject& form)
{
    DWORD style = WS_CLIPSIBLINGS | WS_CAPTION;
    const AnsiString border = form.Identifier("BorderStyle");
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
    // The resource gives the client area, but CreateWindowEx wants the outer size.
    // AdjustWindowRectEx moves left and top below zero to make room for border and caption, hence
    // the subtractions in the call.
    RECT frame{0, 0, Scaled(form.Integer("ClientWidth", 0)), Scaled(form.Integer("ClientHeight", 0))};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    // Without WS_VISIBLE the form stays hidden until Show. The last argument is how WindowProc
    // learns the object at WM_NCCREATE. On failure the assignment also replaces the handle stored
    // there with null, so Release does not destroy a window that is already gone.
    window_ = CreateWindowExA(0, className, form.Text("Caption").c_str(), style, form.Integer("Left", 0),
                              form.Integer("Top", 0), frame.right - frame.left, frame.bottom - frame.top,
                              application_.Handle(), nullptr, application_.Instance(), this);
    if (!window_)
        ThrowFormResourceError();
}

RECT FormsForm::ScaledBounds(const FormObject& description) const
{
    const int left = Scaled(description.Integer("Left", 0));
    const int top = Scaled(description.Integer("Top", 0));
    // Width and height are scaled by themselves rather than through the right and bottom edges, so
    // controls of equal design size stay equal wherever they stand.
    return {left, top, left + Scaled(description.Integer("Width", 0)), top + Scaled(description.Integer("Height", 0))};
}

void FormsForm::CreateComponents(const std::vector<FormObject>& resource, const TMethodTable& methods)
{
    // A control also joins the form's tab order and keyboard handling.
    const auto control = [this](auto created) {
        // The plain pointer is noted before ownership moves on to components_, which keeps the
        // object alive for as long as the form may look it up.
        controls_.push_back(created.get());
        return std::unique_ptr<TComponent>(std::move(created));
    };
    // Control identifiers stay clear of IDOK and IDCANCEL.
    int id = 100;
    // Starts after the form's own description. The id advances for components without a window
    // too, so controls and timers share one series without duplicates: the third component gets
    // 102.
    for (auto object = resource.begin() + 1; object != resource.end(); ++object, ++id) {
        std::unique_ptr<TComponent> component;
        const AnsiString& type = object->className;
        if (type == "TMemo") {
            component = control(std::make_unique<FormsMemo>(window_, id, *object, ScaledBounds(*object), font_));
        } else if (type == "TCheckBox") {
            component = control(std::make_unique<FormsCheckBox>(window_, id, *object, ScaledBounds(*object), font_));
        } else if (type == "TButton") {
            component =
                control(std::make_unique<FormsButton>(window_, id, *object, ScaledBounds(*object), font_, methods));
        } else if (type == "TTimer") {
            auto timer = std::make_unique<FormsTimer>(window_, static_cast<UINT>(id), *object, methods);
            timers_.push_back(timer.get());
            component = std::move(timer);
        } else if (type == "TApplicationEvents") {
            component = std::make_unique<FormsApplicationEvents>(application_, *object, methods);
        } else {
            ThrowFormResourceError();
        }
        components_.emplace_back(object->name, std::move(component));
    }
}

// The reference stays valid until Release frees the components. A name the resource does not
// contain throws, and of two equal names the first is found.
TComponent& FormsForm::Component(const char* name)
{
    for (auto& entry : components_)
        if (entry.first == name)
            return *entry.second;
    ThrowFormResourceError();
}

// SetWindowPos takes both coordinates, so the current left edge is read first and passed back
// unchanged. The zero sizes are ignored because of SWP_NOSIZE.
void FormsForm::SetTop(int top)
{
    RECT bounds{};
    GetWindowRect(window_, &bounds);
    SetWindowPos(window_, nullptr, bounds.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormsForm::SetLeft(int left)
{
    RECT bounds{};
    GetWindowRect(window_, &bounds);
    SetWindowPos(window_, nullptr, left, bounds.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The form allows closing; closing the main form ends the application.
void FormsForm::Close()
{
    // Neither branch destroys the window. The main form posts the quit message, and another form
    // is hidden with its components intact, ready to be shown again.
    if (application_.MainForm() == this)
        application_.Terminate();
    else
        Hide();
}

void FormsForm::Show(int showCommand)
{
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
}

void FormsForm::Hide()
{
    // Must come before hiding, because a hidden window's control loses the focus and could no
    // longer be found.
    RememberFocus();
    ShowWindow(window_, SW_HIDE);
}

// Null when the window is none of the form's controls, and also for a null handle, since a control
// that got no window is not in the list. Callers may therefore pass GetFocus() unchecked.
FormsControl* FormsForm::ControlOf(HWND window) const
{
    for (FormsControl* control : controls_)
        if (control->Handle() == window)
            return control;
    return nullptr;
}

FormsTimer* FormsForm::TimerOf(UINT id) const
{
    for (FormsTimer* timer : timers_)
        if (timer->Id() == id)
            return timer;
    return nullptr;
}

std::vector<FormsControl*> FormsForm::FocusableControls() const
{
    std::vector<FormsControl*> focusable;
    for (FormsControl* control : controls_)
        if (IsWindowVisible(control->Handle()) && IsWindowEnabled(control->Handle()))
            focusable.push_back(control);
    // The stable sort leaves controls with equal TabOrder in the order of the resource; a control
    // without the property counts as 0.
    std::stable_sort(focusable.begin(), focusable.end(),
                     [](const FormsControl* a, const FormsControl* b) { return a->TabOrder() < b->TabOrder(); });
    return focusable;
}

void FormsForm::RememberFocus()
{
    HWND focus = GetFocus();
    // When the focus lies outside the form or nowhere, the earlier choice is kept for
    // RestoreFocus.
    if (focus && IsChild(window_, focus))
        focus_ = focus;
}

// Back to the control that last had the focus, or to the first in tab order.
void FormsForm::RestoreFocus()
{
    if (focus_ && IsWindow(focus_) && IsWindowVisible(focus_) && IsWindowEnabled(focus_)) {
        SetFocus(focus_);
        return;
    }
    const auto focusable = FocusableControls();
    if (!focusable.empty())
        SetFocus(focusable.front()->Handle());
}

void FormsForm::MoveFocus(bool backwards)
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
    // If no control has the focus, Tab starts at the first and Shift+Tab at the last. Going back
    // adds count - 1 rather than subtracting 1, which keeps the remainder from turning negative:
    // of 3 controls, from 0 it gives (0 + 2) % 3 = 2.
    if (current < 0)
        next = backwards ? count - 1 : 0;
    else
        next = (current + (backwards ? count - 1 : 1)) % count;
    SetFocus(focusable[next]->Handle());
}

bool FormsForm::PressAccessKey(char key)
{
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
    // Controls without an access key hold 0, so a zero character would otherwise press the first
    // of them.
    if (letter == 0)
        return false;
    // Hidden and disabled controls are left out, and if two share a letter the first in tab order
    // gets it.
    for (FormsControl* control : FocusableControls()) {
        if (control->AccessKey() == letter) {
            // Taken in the message loop, outside any window's message
            // processing: the click's error still goes to the box.
            application_.Guarded([control] { control->PressAccessKey(); });
            return true;
        }
    }
    return false;
}

// True means the key is used up here; false leaves the message to its normal course. Messages for
// windows outside this form are turned away first.
bool FormsForm::HandleKeyboard(const MSG& msg)
{
    if (msg.hwnd != window_ && !IsChild(window_, msg.hwnd))
        return false;
    switch (msg.message) {
    case WM_KEYDOWN:
        switch (msg.wParam) {
        case VK_TAB:
            // Tab with Ctrl or Alt is not a move between controls and is passed on.
            if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0)
                return false;
            MoveFocus(GetKeyState(VK_SHIFT) < 0);
            return true;
        case VK_RETURN: {
            // A focused button is pressed; elsewhere Enter does nothing (no default button).
            FormsControl* focused = ControlOf(GetFocus());
            if (auto* button = dynamic_cast<FormsButton*>(focused))
                button->Click();
            return true;
        }
        case VK_ESCAPE:
            return true;  // no cancel button
        }
        return false;
    // Alt with a letter arrives as WM_SYSCHAR and works whatever has the focus. A plain letter
    // counts as an access key only where the focused control says it takes them; otherwise it
    // stays ordinary input.
    case WM_SYSCHAR:
        return PressAccessKey(static_cast<char>(msg.wParam));
    case WM_CHAR: {
        FormsControl* focused = ControlOf(GetFocus());
        return focused && focused->TakesLetterAccessKeys() && PressAccessKey(static_cast<char>(msg.wParam));
    }
    }
    return false;
}

LRESULT CALLBACK FormsForm::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* form = WindowObject<FormsForm>(window, message, lParam);
    // The system sends a top-level window WM_GETMINMAXINFO before WM_NCCREATE, and Release clears
    // the link before destroying the window, so messages without a form do occur and get the
    // default treatment.
    if (!form)
        return DefWindowProcA(window, message, wParam, lParam);
    if (message == WM_NCCREATE)
        form->window_ = window;  // known before CreateWindowEx returns
    // Remains the answer if the handler throws and the error ends in the exception box.
    LRESULT result = 0;
    form->application_.Guarded([&] { result = form->HandleMessage(message, wParam, lParam); });
    return result;
}

LRESULT FormsForm::OnControlColor(HDC dc, HWND control)
{
    // Controls get the form's colour, memos their own. Text background and returned brush must use
    // the same colour, or the text would stand on patches of another shade.
    int color = color_;
    if (auto* memo = dynamic_cast<FormsMemo*>(ControlOf(control)))
        color = memo->BackgroundColor();
    SetTextColor(dc, fontColor_);
    SetBkColor(dc, GetSysColor(color));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(color));
}

LRESULT FormsForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (FormsControl* control = ControlOf(reinterpret_cast<HWND>(lParam)))
            control->OnCommand(HIWORD(wParam));
        return 0;
    case WM_TIMER:
        if (FormsTimer* timer = TimerOf(static_cast<UINT>(wParam)))
            timer->Fire();
        return 0;
    // A read-only or disabled edit control asks with WM_CTLCOLORSTATIC instead of WM_CTLCOLOREDIT,
    // so both lead to the same answer and a read-only memo keeps its colour.
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
        return OnControlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    // The high word is nonzero while the form is minimized; the focus is then not put back into
    // it.
    case WM_ACTIVATE:
        // The form, not the system, keeps the focus inside it across activation.
        if (LOWORD(wParam) == WA_INACTIVE)
            RememberFocus();
        else if (!HIWORD(wParam))
            RestoreFocus();
        return 0;
    // The form window does not keep the focus for itself but hands it on to a control.
    case WM_SETFOCUS:
        RestoreFocus();
        return 0;
    case WM_SYSCOMMAND:
        // The system uses the low four bits of the command internally, so they are masked off:
        // 0xF022 still counts as SC_MINIMIZE, 0xF020. Minimizing the main form sends the whole
        // application to the taskbar.
        if ((wParam & 0xFFF0) == SC_MINIMIZE && application_.MainForm() == this) {
            application_.Minimize();
            return 0;
        }
        break;
    case WM_CLOSE:
        // Returning without the default handling matters, as DefWindowProc would destroy the
        // window on WM_CLOSE.
        Close();
        return 0;
    }
    return DefWindowProcA(window_, message, wParam, lParam);
}

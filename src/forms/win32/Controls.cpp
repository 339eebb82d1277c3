#include "forms/win32/Controls.h"

#include "forms/win32/ResourceValues.h"

#include <cctype>

namespace {

char AccessKeyOf(const AnsiString& caption)
{
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(caption[i]);
        if (IsDBCSLeadByte(byte))
            ++i;
        else if (byte == '&' && caption[i + 1] == '&')
            ++i;
        else if (byte == '&')
            return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[i + 1])));
    }
    return 0;
}

}  // namespace

void ControlWindow::Create(HWND form, int id, const ResourceObject& description, const char* windowClass, DWORD style,
                           DWORD exStyle, const RECT& bounds, HFONT font)
{
    const AnsiString caption = description.Text("Caption");
    tabOrder_ = description.Integer("TabOrder", 0);
    accessKey_ = AccessKeyOf(caption);
    handle_ = CreateWindowExA(exStyle, windowClass, caption.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | style,
                              bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, form,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    if (!handle_)
        ThrowFormResourceError();
    SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

MemoControl::MemoControl(HWND form, int id, const ResourceObject& description, const RECT& bounds, HFONT font)
    : color_(SystemColor(description.Identifier("Color"), COLOR_WINDOW))
{
    DWORD style = ES_MULTILINE | ES_AUTOVSCROLL | ES_LEFT;
    if (description.Flag("ReadOnly", false))
        style |= ES_READONLY;
    if (!description.Flag("WordWrap", true))
        style |= ES_AUTOHSCROLL;  // long lines run on and scroll sideways instead of wrapping
    Create(form, id, description, "EDIT", style, WS_EX_CLIENTEDGE, bounds, font);
}

void MemoControl::Clear()
{
    text_.clear();
    building_ = true;
    Show();
}

void MemoControl::AddLine(const AnsiString& line)
{
    if (!building_)
        text_ = ControlText();
    building_ = true;
    text_ += line + "\r\n";
    Show();
}

AnsiString MemoControl::Text() const { return ControlText(); }

// An update starts from what the control holds, read only if a line is added
// before the text is cleared: a rebuild reads nothing until it is shown.
void MemoControl::BeginUpdate()
{
    if (updating_++ == 0)
        building_ = false;
}

void MemoControl::EndUpdate()
{
    --updating_;
    Show();
}

// The whole text is set at once, so the memo keeps showing its first line
// and column instead of scrolling to where a caret would end. It is compared
// with what the control holds, not with what was last set: a text set from
// outside is replaced, and an unchanged one is not set again, so a repeated
// capture neither flickers nor loses the user's selection.
void MemoControl::Show()
{
    if (updating_ > 0 || !building_)
        return;
    building_ = false;
    if (text_ != ControlText())
        SetWindowTextA(Handle(), text_.c_str());
}

// One message in the usual case, where the control holds no more than the
// text last built: a buffer two bytes longer than that text also takes
// whatever character follows it, so a read that leaves those bytes free is
// complete. A longer text is read by its length.
AnsiString MemoControl::ControlText() const
{
    AnsiString text(text_.size() + 3, '\0');
    const int length = GetWindowTextA(Handle(), &text[0], static_cast<int>(text.size()));
    if (length > 0 && static_cast<std::size_t>(length) <= text_.size()) {
        text.resize(static_cast<std::size_t>(length));
        return text;
    }
    text.assign(static_cast<std::size_t>(GetWindowTextLengthA(Handle())) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(Handle(), &text[0], static_cast<int>(text.size()))));
    return text;
}

CheckBoxControl::CheckBoxControl(HWND form, int id, const ResourceObject& description, const RECT& bounds, HFONT font)
{
    Create(form, id, description, "BUTTON", BS_AUTOCHECKBOX, 0, bounds, font);
    const AnsiString state = description.Identifier("State");
    if (!state.empty() && state != "cbChecked" && state != "cbUnchecked")
        ThrowFormResourceError();
    SetChecked(description.Flag("Checked", false) || state == "cbChecked");
}

bool CheckBoxControl::Checked() const { return SendMessageA(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void CheckBoxControl::SetChecked(bool checked)
{
    SendMessageA(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void CheckBoxControl::PressAccessKey()
{
    SetFocus(Handle());
    SendMessageA(Handle(), BM_CLICK, 0, 0);
}

ButtonControl::ButtonControl(HWND form, int id, const ResourceObject& description, const RECT& bounds, HFONT font,
                             const TMethodTable& methods)
    : onClick_(NotifyHandler(description, "OnClick", methods))
{
    Create(form, id, description, "BUTTON", BS_PUSHBUTTON, 0, bounds, font);
}

void ButtonControl::Click() { SendMessageA(Handle(), BM_CLICK, 0, 0); }

void ButtonControl::PressAccessKey()
{
    if (onClick_)
        onClick_(this);
}

void ButtonControl::OnCommand(WORD code)
{
    if (code == BN_CLICKED && onClick_)
        onClick_(this);
}

#pragma once
// The child controls of a form in the Win32 form framework: system control
// windows (memo, check box, button) built from their descriptions in the
// form resource.

#include "forms/MethodTable.h"
#include "forms/ResourceObject.h"

#include <windows.h>

// A child control of a form: a system control window in the form's tab order.
class ControlWindow {
public:
    virtual ~ControlWindow() = default;
    HWND Handle() const { return handle_; }
    int TabOrder() const { return tabOrder_; }
    // The letter after the single & of the caption, lower case; 0 without one.
    char AccessKey() const { return accessKey_; }
    // Check boxes and buttons take their access key as the letter alone.
    virtual bool TakesLetterAccessKeys() const { return false; }
    virtual void PressAccessKey() {}
    // A notification the control sent its form (WM_COMMAND).
    virtual void OnCommand(WORD /*code*/) {}

protected:
    void Create(HWND form, int id, const ResourceObject& description, const char* windowClass, DWORD style,
                DWORD exStyle, const RECT& bounds, HFONT font);

private:
    HWND handle_ = nullptr;
    int tabOrder_ = 0;
    char accessKey_ = 0;
};

// A multi-line edit field (EDIT) without scroll bars; the form resource
// says whether it is read-only and whether its lines wrap.
class MemoControl : public TMemo, public ControlWindow {
public:
    MemoControl(HWND form, int id, const ResourceObject& description, const RECT& bounds, HFONT font);
    void Clear() override;
    void AddLine(const AnsiString& line) override;
    AnsiString Text() const override;
    void BeginUpdate() override;
    void EndUpdate() override;
    int BackgroundColor() const { return color_; }

private:
    void Show();
    // What the control holds: any program may set it.
    AnsiString ControlText() const;

    int color_;
    AnsiString text_;        // the text being built, shown once the update ends; then the text last shown
    bool building_ = false;  // text_ has been cleared or added to since the control was last compared
    int updating_ = 0;
};

class CheckBoxControl : public TCheckBox, public ControlWindow {
public:
    CheckBoxControl(HWND form, int id, const ResourceObject& description, const RECT& bounds, HFONT font);
    bool Checked() const override;
    void SetChecked(bool checked) override;
    bool TakesLetterAccessKeys() const override { return true; }
    void PressAccessKey() override;
};

class ButtonControl : public TButton, public ControlWindow {
public:
    ButtonControl(HWND form, int id, const ResourceObject& description, const RECT& bounds, HFONT font,
                  const TMethodTable& methods);
    bool TakesLetterAccessKeys() const override { return true; }
    // The access key runs the click without moving the focus.
    void PressAccessKey() override;
    void OnCommand(WORD code) override;
    // Presses the button as the mouse does.
    void Click();

private:
    TNotifyEvent onClick_;
};

#pragma once
// The form and its components in the Win32 form framework: the form's
// top-level window, built from the form resource, with its child controls
// (memo, check box, button), its timers and its application events.

#include "platform/Forms.h"
#include "platform/FormsResource.h"

#include <windows.h>

#include <memory>
#include <utility>
#include <vector>

class FormsApplication;

// A child control of a form: a system control window in the form's tab order.
class FormsControl {
public:
    virtual ~FormsControl() = default;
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
    void Create(HWND form, int id, const FormObject& description, const char* windowClass, DWORD style,
                DWORD exStyle, const RECT& bounds, HFONT font);

private:
    HWND handle_ = nullptr;
    int tabOrder_ = 0;
    char accessKey_ = 0;
};

// A read-only multi-line edit field without scroll bars.
class FormsMemo : public TMemo, public FormsControl {
public:
    FormsMemo(HWND form, int id, const FormObject& description, const RECT& bounds, HFONT font);
    void Clear() override;
    void AddLine(const AnsiString& line) override;
    AnsiString Text() const override;
    void BeginUpdate() override;
    void EndUpdate() override;
    int BackgroundColor() const { return color_; }

private:
    void Show();

    int color_;
    AnsiString text_;   // the memo's text; being read-only, the control only shows it
    AnsiString shown_;  // what the control shows
    int updating_ = 0;
};

class FormsCheckBox : public TCheckBox, public FormsControl {
public:
    FormsCheckBox(HWND form, int id, const FormObject& description, const RECT& bounds, HFONT font);
    bool Checked() const override;
    void SetChecked(bool checked) override;
    bool TakesLetterAccessKeys() const override { return true; }
    void PressAccessKey() override;
};

class FormsButton : public TButton, public FormsControl {
public:
    FormsButton(HWND form, int id, const FormObject& description, const RECT& bounds, HFONT font,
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

// A system timer on the form's window; it runs from creation to destruction.
class FormsTimer : public TTimer {
public:
    // Throws Exception(Texts::ErrorNoTimer) when the system grants no timer.
    FormsTimer(HWND form, UINT id, const FormObject& description, const TMethodTable& methods);
    ~FormsTimer() override;
    FormsTimer(const FormsTimer&) = delete;
    FormsTimer& operator=(const FormsTimer&) = delete;
    UINT Id() const { return id_; }
    void Fire();

private:
    HWND form_;
    UINT id_;
    bool running_ = false;
    TNotifyEvent onTimer_;
};

// The application's events, raised for as long as the component exists.
class FormsApplicationEvents : public TApplicationEvents {
public:
    FormsApplicationEvents(FormsApplication& application, const FormObject& description,
                           const TMethodTable& methods);
    ~FormsApplicationEvents() override;
    FormsApplicationEvents(const FormsApplicationEvents&) = delete;
    FormsApplicationEvents& operator=(const FormsApplicationEvents&) = delete;
    TNotifyEvent OnDeactivate;
    TMessageEvent OnMessage;

private:
    FormsApplication& application_;
};

class FormsForm : public FormWindow {
public:
    // Creates the window (hidden) and the components; throws Exception with
    // the framework's message when the resource, the system's window, font
    // or a timer fails.
    FormsForm(FormsApplication& application, const char* className, const std::vector<FormObject>& resource,
              const TMethodTable& methods);
    ~FormsForm() override;
    FormsForm(const FormsForm&) = delete;
    FormsForm& operator=(const FormsForm&) = delete;

    TComponent& Component(const char* name) override;
    void SetTop(int top) override;
    void SetLeft(int left) override;
    void Close() override;

    HWND Handle() const { return window_; }
    void Show(int showCommand);
    // Hides the window, remembering the control that had the focus.
    void Hide();
    // The keyboard interface of a form (tab order, access keys, Enter and
    // Esc); true when the message was used up.
    bool HandleKeyboard(const MSG& msg);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Release();
    void RegisterWindowClass(const char* className);
    void CreateWindowFrame(const char* className, const FormObject& form);
    void BuildFont(const FormObject& form, int dpi);
    void CreateComponents(const std::vector<FormObject>& resource, const TMethodTable& methods);
    RECT ScaledBounds(const FormObject& description) const;
    int Scaled(int value) const;
    FormsControl* ControlOf(HWND window) const;
    FormsTimer* TimerOf(UINT id) const;
    std::vector<FormsControl*> FocusableControls() const;
    void MoveFocus(bool backwards);
    bool PressAccessKey(char key);
    void RememberFocus();
    void RestoreFocus();
    LRESULT OnControlColor(HDC dc, HWND control);

    FormsApplication& application_;
    HWND window_ = nullptr;
    HFONT font_ = nullptr;
    COLORREF fontColor_ = 0;
    int color_ = COLOR_BTNFACE;
    int scaleNumerator_ = 1;    // the measured text height when scaling
    int scaleDenominator_ = 1;  // the design text height when scaling
    HWND focus_ = nullptr;      // the control that last had the focus
    std::vector<std::pair<AnsiString, std::unique_ptr<TComponent>>> components_;
    std::vector<FormsControl*> controls_;
    std::vector<FormsTimer*> timers_;
};

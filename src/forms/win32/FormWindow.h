#pragma once
// A form of the Win32 form framework: its top-level window, built from the
// form resource with the components it describes, its font and scaling,
// the focus within it and its keyboard interface.

#include "forms/BuiltForm.h"
#include "forms/MethodTable.h"
#include "forms/ResourceObject.h"
#include "forms/win32/Controls.h"
#include "forms/win32/FormOwner.h"
#include "forms/win32/GdiObjects.h"
#include "forms/win32/WindowObject.h"

#include <windows.h>

#include <memory>
#include <utility>
#include <vector>

class TimerControl;

class FormWindow : public BuiltForm, public WindowObject {
public:
    // Creates the window (hidden) and the components; throws Exception with
    // the framework's message when the resource, the system's window, font
    // or a timer fails.
    FormWindow(FormOwner& owner, const char* className, const std::vector<ResourceObject>& resource,
               const TMethodTable& methods);
    ~FormWindow() override;

    TComponent& Component(const char* name) override;
    void SetTop(int top) override;
    void SetLeft(int left) override;
    void Close() override;

    void ShowCurrentException() override;

    void Show(int showCommand);
    // Hides the window, remembering the control that had the focus.
    void Hide();
    // The keyboard interface of a form (tab order, access keys, Enter and
    // Esc); true when the message was used up.
    bool HandleKeyboard(const MSG& msg);

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Release();
    void RegisterWindowClass(const char* className);
    void CreateWindowFrame(const char* className, const ResourceObject& form);
    void BuildFont(const ResourceObject& form, int dpi);
    void CreateComponents(const std::vector<ResourceObject>& resource, const TMethodTable& methods);
    RECT ScaledBounds(const ResourceObject& description) const;
    int Scaled(int value) const;
    ControlWindow* ControlOf(HWND window) const;
    TimerControl* TimerOf(UINT id) const;
    std::vector<ControlWindow*> FocusableControls() const;
    void MoveFocus(bool backwards);
    bool PressAccessKey(char key);
    bool IsSingleByteCharacter(WPARAM character);
    void RememberFocus();
    void RestoreFocus();
    LRESULT OnControlColor(HDC dc, HWND control);
    void OnDpiChanged(const RECT& suggested);

    FormOwner& owner_;
    OwnedFont font_;
    int fontColor_ = COLOR_WINDOWTEXT;  // system colour indices
    int color_ = COLOR_BTNFACE;
    int scaleNumerator_ = 1;      // the measured text height when scaling
    int scaleDenominator_ = 1;    // the design text height when scaling
    HWND focus_ = nullptr;        // the control that last had the focus
    bool trailByteNext_ = false;  // the last character was a lead byte
    std::vector<std::pair<AnsiString, std::unique_ptr<TComponent>>> components_;
    std::vector<ControlWindow*> controls_;
    std::vector<TimerControl*> timers_;
};

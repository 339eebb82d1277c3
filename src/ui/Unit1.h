#pragma once
// The main form: the report memo, the two trigger switches, Copy and Exit,
// and the timer and application events on which the triggers and the help
// key run.

#include "platform/Application.h"
#include "platform/Components.h"
#include "platform/DesktopServices.h"

// The built form as the framework hands it over: its window and the
// components created from the form resource, found by name.
class FormWindow {
public:
    virtual ~FormWindow() = default;
    virtual TComponent& Component(const char* name) = 0;
    virtual void SetTop(int top) = 0;
    virtual void SetLeft(int left) = 0;
    virtual void Close() = 0;
};

class TFormVELTA {
public:
    TFormVELTA(FormWindow& window, TApplication& application, DesktopServices& desktop);

    // Components, in declaration order.
    TTimer* Timer1;
    TApplicationEvents* ApplicationEvents1;
    TCheckBox* CheckBox1;  // the Shift trigger
    TCheckBox* CheckBox2;  // the Print trigger
    TMemo* Memo1;
    TButton* Button1;  // Copy
    TButton* Button2;  // Exit

    // Event handlers named in the form resource.
    void Timer1Timer(TObject* Sender);
    void ApplicationEvents1Deactivate(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void ApplicationEvents1Message(TMsg& Msg, bool& Handled);

private:
    void PollTriggers();
    void CaptureForeground();

    FormWindow& window_;
    TApplication& application_;
    DesktopServices& desktop_;
};

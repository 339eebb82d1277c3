#pragma once
// The main form: the report memo, the two trigger switches, Copy and Exit,
// and the timer and application events on which the triggers and the help
// key run.

#include "Texts.h"
#include "forms/Application.h"
#include "forms/BuiltForm.h"
#include "forms/Components.h"
#include "forms/MethodTable.h"
#include "forms/Msg.h"
#include "platform/DesktopServices.h"

class TFormVELTA {
public:
    TFormVELTA(BuiltForm& window, TApplication& application, DesktopServices& desktop);

    // The window class and form resource are named after this; the resource's
    // handler names are looked up in Published.
    static constexpr const char* ClassName = Texts::MainWindowClass;
    static const TPublishedMethod<TFormVELTA> Published[5];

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

    BuiltForm& window_;
    TApplication& application_;
    DesktopServices& desktop_;
};

// The main form, set by the start-up code's CreateForm.
extern TFormVELTA* FormVELTA;

#pragma once
// The form framework as start-up code and form classes see it: the start-up
// operations of the application object, the event handler types, and the
// table through which a form resource's handler names reach a form's methods.

#include "forms/Application.h"
#include "forms/FormsResource.h"
#include "platform/DesktopServices.h"

#include <functional>
#include <memory>
#include <new>
#include <vector>

// The built form as the framework hands it to the form class: its window and
// the components created from the form resource, found by name.
class FormWindow {
public:
    virtual ~FormWindow() = default;
    virtual TComponent& Component(const char* name) = 0;
    virtual void SetTop(int top) = 0;
    virtual void SetLeft(int left) = 0;
    virtual void Close() = 0;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMessageEvent = std::function<void(TMsg& Msg, bool& Handled)>;

// One published method of a form class, by the name a form resource uses for it.
template <class Form>
struct TPublishedMethod {
    TPublishedMethod(const char* name, void (Form::*notify)(TObject*)) : name(name), notify(notify) {}
    TPublishedMethod(const char* name, void (Form::*message)(TMsg&, bool&)) : name(name), message(message) {}
    const char* name;
    void (Form::*notify)(TObject*) = nullptr;
    void (Form::*message)(TMsg&, bool&) = nullptr;
};

// A form's published methods bound to the form object, found by name. Throws
// Exception(FormsTexts::ErrorFormResource) for a name the form does not publish.
class TMethodTable {
public:
    virtual ~TMethodTable() = default;
    virtual TNotifyEvent NotifyEvent(const AnsiString& name) const = 0;
    virtual TMessageEvent MessageEvent(const AnsiString& name) const = 0;
};

// The handler that a component's description names for the event, bound
// through the methods; empty when it names none.
TNotifyEvent NotifyHandler(const FormObject& description, const char* event, const TMethodTable& methods);

// The form object is bound while it is still being built: the events only
// come from the message loop, after its constructor has run.
template <class Form>
class TBoundMethods : public TMethodTable {
public:
    explicit TBoundMethods(Form* form) : form_(form) {}
    TNotifyEvent NotifyEvent(const AnsiString& name) const override
    {
        auto notify = Find(name).notify;
        if (!notify)
            ThrowFormResourceError();
        Form* form = form_;
        return [form, notify](TObject* sender) { (form->*notify)(sender); };
    }
    TMessageEvent MessageEvent(const AnsiString& name) const override
    {
        auto message = Find(name).message;
        if (!message)
            ThrowFormResourceError();
        Form* form = form_;
        return [form, message](TMsg& msg, bool& handled) { (form->*message)(msg, handled); };
    }

private:
    const TPublishedMethod<Form>& Find(const AnsiString& name) const
    {
        for (const auto& method : Form::Published)
            if (name == method.name)
                return method;
        ThrowFormResourceError();
    }
    Form* form_;
};

// The application object with the operations that start the program.
class TFormsApplication : public TApplication {
public:
    virtual void Initialize() = 0;
    virtual void SetTitle(const AnsiString& title) = 0;
    // Shows the main form as the process was started and runs the message
    // loop until the main form closes.
    virtual void Run() = 0;

    // Creates a form of the given class from its form resource. The reference
    // holds the new object before its constructor runs and is reset to null
    // when the construction fails. The first form created is the main form.
    template <class Form>
    void CreateForm(Form*& reference);

protected:
    // Builds the form's window and components from the resource of the form
    // class, with the handlers it names bound through methods.
    virtual std::unique_ptr<FormWindow> BuildForm(const char* className, const TMethodTable& methods) = 0;
    // Takes over a constructed form; destroy frees the form object.
    virtual void AdoptForm(std::unique_ptr<FormWindow> window, std::function<void()> destroy) = 0;
    virtual DesktopServices& Desktop() = 0;
};

template <class Form>
void TFormsApplication::CreateForm(Form*& reference)
{
    void* memory = ::operator new(sizeof(Form));
    reference = static_cast<Form*>(memory);
    try {
        std::unique_ptr<FormWindow> window = BuildForm(Form::ClassName, TBoundMethods<Form>(reference));
        Form* form = new (memory) Form(*window, *this, Desktop());
        AdoptForm(std::move(window), [form] { delete form; });
    } catch (...) {
        reference = nullptr;
        ::operator delete(memory);
        throw;
    }
}

// The text of the exception box: the message, with a full stop appended when
// it is not empty and its last character (a double-byte character counting
// as one) sorts after ".".
AnsiString ExceptionBoxText(const AnsiString& message, DesktopServices& desktop);

// value * numerator / denominator, rounded to the nearest whole number, halves
// away from zero. The scale comes from the form resource: a denominator that
// is not positive, or a result beyond an int, throws Exception(FormsTexts::ErrorFormResource).
int ScaleRounded(int value, int numerator, int denominator);

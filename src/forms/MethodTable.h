#pragma once
// The method tables: how the handler names of a form resource reach a form
// class's published methods, and the event handler types they are bound as.

#include "forms/Components.h"
#include "forms/Msg.h"
#include "forms/ResourceObject.h"

#include <functional>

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
// Exception(FrameworkTexts::ErrorFormResource) for a name the form does not publish.
class TMethodTable {
public:
    virtual ~TMethodTable() = default;
    virtual TNotifyEvent NotifyEvent(const AnsiString& name) const = 0;
    virtual TMessageEvent MessageEvent(const AnsiString& name) const = 0;
};

// The handler that a component's description names for the event, bound
// through the methods; empty when it names none.
TNotifyEvent NotifyHandler(const ResourceObject& description, const char* event, const TMethodTable& methods);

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

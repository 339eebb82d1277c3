#pragma once
// The application-events component of a form in the Win32 form framework:
// the application's events, raised for as long as the component exists.

#include "forms/MethodTable.h"
#include "forms/FormsResource.h"
#include "forms/win32/OwningApplication.h"

class FormsApplicationEvents : public TApplicationEvents {
public:
    FormsApplicationEvents(OwningApplication& owner, const ResourceObject& description, const TMethodTable& methods);
    ~FormsApplicationEvents() override;
    FormsApplicationEvents(const FormsApplicationEvents&) = delete;
    FormsApplicationEvents& operator=(const FormsApplicationEvents&) = delete;
    TNotifyEvent OnDeactivate;
    TMessageEvent OnMessage;

private:
    OwningApplication& owner_;
};

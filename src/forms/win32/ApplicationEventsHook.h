#pragma once
// The application-events component of a form in the Win32 form framework:
// the application's events, raised for as long as the component exists.

#include "forms/MethodTable.h"
#include "forms/ResourceObject.h"
#include "forms/win32/FormOwner.h"

class ApplicationEventsHook : public TApplicationEvents {
public:
    ApplicationEventsHook(FormOwner& owner, const ResourceObject& description, const TMethodTable& methods);
    ~ApplicationEventsHook() override;
    ApplicationEventsHook(const ApplicationEventsHook&) = delete;
    ApplicationEventsHook& operator=(const ApplicationEventsHook&) = delete;
    TNotifyEvent OnDeactivate;
    TMessageEvent OnMessage;

private:
    FormOwner& owner_;
};

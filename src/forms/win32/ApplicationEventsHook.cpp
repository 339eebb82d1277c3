/*
 * Connects a form's application event handlers to the owner for the life of the object.
 */
#include "forms/win32/ApplicationEventsHook.h"

ApplicationEventsHook::ApplicationEventsHook(FormOwner& owner, const ResourceObject& description,
                                             const TMethodTable& methods)
    : owner_(owner)
{
    OnDeactivate = NotifyHandler(description, "OnDeactivate", methods);
    const AnsiString message = description.Identifier("OnMessage");
    if (!message.empty())
        OnMessage = methods.MessageEvent(message);
    // Registered last: if a lookup above threw, no destructor would run to remove the pointer.
    owner_.AddApplicationEvents(this);
}

ApplicationEventsHook::~ApplicationEventsHook() { owner_.RemoveApplicationEvents(this); }

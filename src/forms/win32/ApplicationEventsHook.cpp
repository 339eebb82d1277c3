#include "forms/win32/FormsApplicationEvents.h"

FormsApplicationEvents::FormsApplicationEvents(OwningApplication& owner, const ResourceObject& description,
                                               const TMethodTable& methods)
    : owner_(owner)
{
    OnDeactivate = NotifyHandler(description, "OnDeactivate", methods);
    const AnsiString message = description.Identifier("OnMessage");
    if (!message.empty())
        OnMessage = methods.MessageEvent(message);
    owner_.AddApplicationEvents(this);
}

FormsApplicationEvents::~FormsApplicationEvents() { owner_.RemoveApplicationEvents(this); }

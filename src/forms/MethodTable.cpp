/*
 * Looks up an event's handler, bypassing the method table, which throws for unknown names, when
 * none is named.
 */
#include "forms/MethodTable.h"

TNotifyEvent NotifyHandler(const ResourceObject& description, const char* event, const TMethodTable& methods)
{
    const AnsiString name = description.Identifier(event);
    return name.empty() ? TNotifyEvent() : methods.NotifyEvent(name);
}

/*
 * Ties a system timer to the form's window: the constructor starts it only with a positive
 * interval and a handler, Fire runs the handler, and the destructor stops it only if it was
 * started.
 */
#include "forms/win32/TimerControl.h"

#include "forms/Exception.h"
#include "forms/FrameworkTexts.h"

TimerControl::TimerControl(HWND form, UINT id, const ResourceObject& description, const TMethodTable& methods)
    : form_(form), id_(id), onTimer_(NotifyHandler(description, "OnTimer", methods))
{
    const int interval = description.Integer("Interval", 1000);
    if (interval <= 0 || !onTimer_)
        return;
    if (!SetTimer(form_, id_, static_cast<UINT>(interval), nullptr))
        throw Exception(FrameworkTexts::ErrorNoTimer);
    running_ = true;
}

TimerControl::~TimerControl()
{
    if (running_)
        KillTimer(form_, id_);
}

void TimerControl::Fire()
{
    if (onTimer_)
        onTimer_(this);
}

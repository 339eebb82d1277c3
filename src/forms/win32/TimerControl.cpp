#include "forms/win32/FormsTimer.h"

#include "forms/Exception.h"
#include "forms/FormsTexts.h"

FormsTimer::FormsTimer(HWND form, UINT id, const ResourceObject& description, const TMethodTable& methods)
    : form_(form), id_(id), onTimer_(NotifyHandler(description, "OnTimer", methods))
{
    const int interval = description.Integer("Interval", 1000);
    if (interval <= 0 || !onTimer_)
        return;
    if (!SetTimer(form_, id_, static_cast<UINT>(interval), nullptr))
        throw Exception(FormsTexts::ErrorNoTimer);
    running_ = true;
}

FormsTimer::~FormsTimer()
{
    if (running_)
        KillTimer(form_, id_);
}

void FormsTimer::Fire()
{
    if (onTimer_)
        onTimer_(this);
}

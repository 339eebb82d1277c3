#pragma once
// A timer of a form in the Win32 form framework: a system timer on the
// form's window, running from creation to destruction.

#include "forms/MethodTable.h"
#include "forms/ResourceObject.h"

#include <windows.h>

class TimerControl : public TTimer {
public:
    // Throws Exception(FrameworkTexts::ErrorNoTimer) when the system grants no timer.
    TimerControl(HWND form, UINT id, const ResourceObject& description, const TMethodTable& methods);
    ~TimerControl() override;
    TimerControl(const TimerControl&) = delete;
    TimerControl& operator=(const TimerControl&) = delete;
    UINT Id() const { return id_; }
    void Fire();

private:
    HWND form_;
    UINT id_;
    bool running_ = false;
    TNotifyEvent onTimer_;
};

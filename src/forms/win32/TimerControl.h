#pragma once
// A timer of a form in the Win32 form framework: a system timer on the
// form's window, running from creation to destruction.

#include "forms/MethodTable.h"
#include "forms/FormsResource.h"

#include <windows.h>

class FormsTimer : public TTimer {
public:
    // Throws Exception(FormsTexts::ErrorNoTimer) when the system grants no timer.
    FormsTimer(HWND form, UINT id, const ResourceObject& description, const TMethodTable& methods);
    ~FormsTimer() override;
    FormsTimer(const FormsTimer&) = delete;
    FormsTimer& operator=(const FormsTimer&) = delete;
    UINT Id() const { return id_; }
    void Fire();

private:
    HWND form_;
    UINT id_;
    bool running_ = false;
    TNotifyEvent onTimer_;
};

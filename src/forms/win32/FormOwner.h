#pragma once
// What a form needs of the application that owns it. The application
// builds its forms and hands them keys; a form reaches back only through
// this.

#include <windows.h>

class FormWindow;
class ApplicationEventsHook;

class FormOwner {
public:
    virtual HINSTANCE Instance() const = 0;
    // The application window: the owner of every form's window.
    virtual HWND ApplicationHandle() const = 0;
    virtual bool IsMainForm(const FormWindow& form) const = 0;
    // Shows the exception being handled in the application's exception box;
    // never throws.
    virtual void ShowCurrentException() = 0;
    // Posts the quit message that ends the message loop.
    virtual void Terminate() = 0;
    // The whole application goes to the taskbar.
    virtual void Minimize() = 0;
    // Application events are raised from their registration to their removal.
    virtual void AddApplicationEvents(ApplicationEventsHook* events) = 0;
    virtual void RemoveApplicationEvents(ApplicationEventsHook* events) = 0;

protected:
    ~FormOwner() = default;
};

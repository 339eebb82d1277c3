#pragma once
// A window of the framework is an object: the one window procedure of the
// framework's window classes finds the object a window was created for (in
// a table of the process's own, never in window data that another program
// can set) and hands it each message, and an error a handler raises goes to
// the application's exception box while the message loop goes on.

#include <windows.h>

class WindowObject {
public:
    WindowObject(const WindowObject&) = delete;
    WindowObject& operator=(const WindowObject&) = delete;

    HWND Handle() const { return window_; }

    // Shows the exception being handled in the application's exception box
    // and returns when the user closes it; never throws.
    virtual void ShowCurrentException() = 0;

    // Runs a handler from window-message processing: an error it raises, of
    // whatever kind, is shown in the exception box and the loop goes on. No
    // exception may unwind through the system's frames that called us.
    template <class Handler>
    void Guarded(Handler handler)
    {
        try {
            handler();
        } catch (...) {
            ShowCurrentException();
        }
    }

protected:
    WindowObject() = default;
    ~WindowObject() = default;

    // The window procedure of every window class the framework registers.
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Registers a window class of the framework. A class of that name that this
    // program registered before, for an earlier object, is taken as it is; false
    // when the class cannot be had with this window procedure.
    static bool RegisterFrameworkClass(const WNDCLASSEXA& windowClass);
    // Creates the object's window; its messages reach HandleMessage from
    // WM_NCCREATE on, before CreateWindowEx returns. False when it failed.
    bool CreateObjectWindow(const char* className, const char* title, DWORD style, const RECT& bounds, HWND owner,
                            HINSTANCE instance);
    // Destroys the window; its last messages no longer reach the object.
    // A window destroyed otherwise keeps its link to the end, and is
    // forgotten once it is gone.
    void DestroyObjectWindow();
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

private:
    HWND window_ = nullptr;
};

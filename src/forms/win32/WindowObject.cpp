#include "forms/win32/WindowObject.h"

bool WindowObject::CreateObjectWindow(const char* className, const char* title, DWORD style, const RECT& bounds,
                                      HWND owner, HINSTANCE instance)
{
    window_ = CreateWindowExA(0, className, title, style, bounds.left, bounds.top, bounds.right - bounds.left,
                              bounds.bottom - bounds.top, owner, nullptr, instance, this);
    return window_ != nullptr;
}

bool WindowObject::RegisterFrameworkClass(const WNDCLASSEXA& windowClass)
{
    if (RegisterClassExA(&windowClass))
        return true;
    WNDCLASSEXA registered{};
    registered.cbSize = sizeof registered;
    return GetLastError() == ERROR_CLASS_ALREADY_EXISTS &&
           GetClassInfoExA(windowClass.hInstance, windowClass.lpszClassName, &registered) &&
           registered.lpfnWndProc == windowClass.lpfnWndProc;
}

void WindowObject::DestroyObjectWindow()
{
    if (!window_)
        return;
    SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
    window_ = nullptr;
}

// The object comes with WM_NCCREATE as the creation parameter and is kept
// with the window; before that, and once it is gone, the window is left to
// the system.
LRESULT CALLBACK WindowObject::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
    auto* object = reinterpret_cast<WindowObject*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!object)
        return DefWindowProcA(window, message, wParam, lParam);
    if (message == WM_NCCREATE)
        object->window_ = window;  // known before CreateWindowEx returns
    LRESULT result = 0;
    object->Guarded([&] { result = object->HandleMessage(message, wParam, lParam); });
    return result;
}

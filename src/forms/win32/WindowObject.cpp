#include "forms/win32/WindowObject.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The process's own windows with their objects. Any program of the session
// can set a window's window data; only this process reaches this table.
std::vector<std::pair<HWND, WindowObject*>> windowObjects;
// The object whose window CreateWindowEx is making: its WM_NCCREATE links them.
WindowObject* creatingObject = nullptr;

WindowObject* ObjectOf(HWND window)
{
    for (const auto& entry : windowObjects)
        if (entry.first == window)
            return entry.second;
    return nullptr;
}

void Forget(HWND window)
{
    for (auto entry = windowObjects.begin(); entry != windowObjects.end(); ++entry) {
        if (entry->first == window) {
            windowObjects.erase(entry);
            return;
        }
    }
}

// Windows the system destroyed without DestroyObjectWindow: their handles
// may come back for new windows, which must not meet the old objects.
void ForgetLostWindows()
{
    windowObjects.erase(std::remove_if(windowObjects.begin(), windowObjects.end(),
                                       [](const auto& entry) { return !IsWindow(entry.first); }),
                        windowObjects.end());
}

}  // namespace

bool WindowObject::CreateObjectWindow(const char* className, const char* title, DWORD style, const RECT& bounds,
                                      HWND owner, HINSTANCE instance)
{
    ForgetLostWindows();
    WindowObject* const outer = std::exchange(creatingObject, this);
    window_ = CreateWindowExA(0, className, title, style, bounds.left, bounds.top, bounds.right - bounds.left,
                              bounds.bottom - bounds.top, owner, nullptr, instance, nullptr);
    creatingObject = outer;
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
    Forget(window_);
    DestroyWindow(window_);
    window_ = nullptr;
}

// The window's WM_NCCREATE during CreateObjectWindow links it to the object
// until DestroyObjectWindow, or until the window is really gone: any program
// can send a WM_NCDESTROY, so the message alone cuts nothing. Before the
// link, and once it is cut, the window is left to the system.
LRESULT CALLBACK WindowObject::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowObject* object = ObjectOf(window);
    if (!object && message == WM_NCCREATE && creatingObject) {
        object = std::exchange(creatingObject, nullptr);
        object->window_ = window;  // known before CreateWindowEx returns
        windowObjects.emplace_back(window, object);
    }
    if (!object)
        return DefWindowProcA(window, message, wParam, lParam);
    LRESULT result = 0;
    object->Guarded([&] { result = object->HandleMessage(message, wParam, lParam); });
    return result;
}

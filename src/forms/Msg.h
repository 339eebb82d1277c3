#pragma once

#include "platform/DesktopTypes.h"

#include <cstdint>

// A message as the application's loop takes it from the queue.
struct TMsg {
    WindowHandle hwnd = nullptr;
    unsigned message = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

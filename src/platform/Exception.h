#pragma once
// The form framework's error: a message in code page 932, shown to the user
// in the application's exception box.

#include "platform/DesktopTypes.h"

#include <stdexcept>

class Exception : public std::runtime_error {
public:
    explicit Exception(const AnsiString& message) : std::runtime_error(message), Message(message) {}
    AnsiString Message;
};

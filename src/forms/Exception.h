#pragma once
// The form framework's error: a message in code page 932, shown to the user
// in the application's exception box.

#include "platform/DesktopTypes.h"

class Exception {
public:
    explicit Exception(const AnsiString& message) : Message(message) {}
    AnsiString Message;
};

#pragma once
// The form framework's error: a message in code page 932, shown to the user
// in the application's exception box.

#include "platform/DesktopTypes.h"

class Exception {
public:
    explicit Exception(const AnsiString& message) : Message(message) {}
    AnsiString Message;
};

// The framework's error for the exception being handled, to be called in a
// catch block: the framework's own as it is, out of memory as the
// out-of-memory error, anything else as an unexpected error (with the
// description a standard exception carries).
Exception CurrentError();

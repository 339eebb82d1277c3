#pragma once
// The text of the exception box, kept in the portable part (it needs nothing
// of the system) so that the native tests check it against the fake desktop.

#include "platform/DesktopServices.h"

// The message, with a full stop appended when it is not empty and its last
// character (a double-byte character counting as one) sorts after ".".
AnsiString ExceptionBoxText(const AnsiString& message, DesktopServices& desktop);

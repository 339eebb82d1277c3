#pragma once
// What the program's logic sees of the application object. The Win32 form
// framework implements it; tests use a fake.

#include "forms/Clipboard.h"
#include "forms/Components.h"
#include "forms/Exception.h"

class TApplication {
public:
    virtual ~TApplication() = default;
    // True while this program is the active application (true from creation).
    virtual bool Active() const = 0;
    // True once the main form's close has asked the application to end.
    virtual bool Terminated() const = 0;
    // The executable's full path; empty when it cannot be written in the
    // ANSI code page without changing a character (even in its short form).
    virtual AnsiString ExeName() const = 0;
    // Shows the error in the application's exception box and returns when the user closes it.
    virtual void ShowException(const Exception& error) = 0;
    // The system clipboard, opened for the application's window.
    virtual TClipboard& Clipboard() = 0;
};

#pragma once

#include "platform/DesktopTypes.h"

// The system clipboard, opened for the application's window. Clear and
// SetAsText throw Exception(FrameworkTexts::ErrorClipboardOpen) when another program
// holds the clipboard open for longer than a moment.
class TClipboard {
public:
    virtual ~TClipboard() = default;
    virtual bool HasFormat(unsigned format) = 0;
    virtual void Clear() = 0;
    virtual void SetAsText(const AnsiString& text) = 0;
};

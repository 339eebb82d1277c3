#pragma once
// The system clipboard, opened for the application's window.

#include "forms/Components.h"

#include <windows.h>

class Win32Clipboard : public TClipboard {
public:
    explicit Win32Clipboard(HWND owner);

    // Asks the system without opening the clipboard, so it never fails.
    bool HasFormat(unsigned format) override;
    // Drops every format on the clipboard.
    void Clear() override;
    // Replaces the clipboard's content with the text as CF_TEXT.
    void SetAsText(const AnsiString& text) override;

private:
    // Opens the clipboard for the owner; throws Exception(FormsTexts::ErrorClipboardOpen)
    // when another program holds it open.
    void Open();

    HWND owner_;
};

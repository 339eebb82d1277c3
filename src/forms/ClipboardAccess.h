#pragma once
// The clipboard component: the system clipboard, opened for the
// application's window.

#include "forms/Clipboard.h"
#include "forms/Components.h"
#include "platform/DesktopServices.h"

#include <functional>

class ClipboardAccess : public TClipboard {
public:
    // closing: true once the application is ending; from then on the
    // clipboard is no longer touched, and a wait for it ends at once.
    ClipboardAccess(DesktopServices& desktop, WindowHandle owner, std::function<bool()> closing = {});

    // Asks the system without opening the clipboard, so it never fails.
    bool HasFormat(unsigned format) override;
    // Drops every format on the clipboard.
    void Clear() override;
    // Replaces the clipboard's content with the text as CF_TEXT; a text the
    // clipboard does not take raises the same error as one it cannot open.
    void SetAsText(const AnsiString& text) override;

private:
    // Opens the clipboard for the owner; throws Exception(FrameworkTexts::ErrorClipboardOpen)
    // when another program holds it open for longer than a moment, or when
    // the application is ending.
    void Open();
    bool Closing() const { return closing_ && closing_(); }

    DesktopServices& desktop_;
    WindowHandle owner_;
    std::function<bool()> closing_;
};

#pragma once
// What the form's code sees of its components, and of the built form that
// holds them. The Win32 form framework implements these with real controls;
// tests implement them with fakes.

#include "platform/DesktopTypes.h"

#include <cstdint>

class TObject {
public:
    virtual ~TObject() = default;
};

class TComponent : public TObject {
public:
    int Tag = 0;  // free for the owner's use
};

// A multi-line edit field. Its text is its lines, each followed by CR LF.
// Between BeginUpdate and EndUpdate the memo may hold back showing the
// changes, and then shows the result at once.
class TMemo : public TComponent {
public:
    virtual void Clear() = 0;
    virtual void AddLine(const AnsiString& line) = 0;
    virtual AnsiString Text() const = 0;
    virtual void BeginUpdate() {}
    virtual void EndUpdate() {}
};

class TCheckBox : public TComponent {
public:
    virtual bool Checked() const = 0;
    virtual void SetChecked(bool checked) = 0;
};

class TButton : public TComponent {};

class TTimer : public TComponent {};

class TApplicationEvents : public TComponent {};

// The system clipboard, opened for the application's window. Clear and
// SetAsText throw Exception(FormsTexts::ErrorClipboardOpen) when another program
// holds the clipboard open for longer than a moment.
class TClipboard {
public:
    virtual ~TClipboard() = default;
    virtual bool HasFormat(unsigned format) = 0;
    virtual void Clear() = 0;
    virtual void SetAsText(const AnsiString& text) = 0;
};

// The built form as the framework hands it to the form class: its window and
// the components created from the form resource, found by name.
class BuiltForm {
public:
    virtual ~BuiltForm() = default;
    virtual TComponent& Component(const char* name) = 0;
    virtual void SetTop(int top) = 0;
    virtual void SetLeft(int left) = 0;
    virtual void Close() = 0;
};

// A message as the application's loop takes it from the queue.
struct TMsg {
    WindowHandle hwnd = nullptr;
    unsigned message = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

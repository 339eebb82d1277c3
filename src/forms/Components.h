#pragma once
// What the form's code sees of its components. The Win32 form framework implements these with real controls;
// tests implement them with fakes.

#include "platform/DesktopTypes.h"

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

#pragma once
// The components in memory, as both builds' tests use them: the memo, the
// check box, the clipboard, the application object and the built form
// window with the seven components of the main form. Portable, so that the
// Win32 tests drive the form and the triggers with them too.

#include "forms/Application.h"
#include "forms/BuiltForm.h"
#include "forms/Clipboard.h"
#include "forms/Components.h"
#include "forms/Exception.h"
#include "support/ExpectedTexts.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// A memo in memory: its text is its lines, each followed by CR LF.
// It counts its clearings (one for each report a capture writes) and the
// changes made while it was not told to hold them back.
class FakeMemo : public TMemo {
public:
    void Clear() override
    {
        text.clear();
        ++clears;
        changesShownAtOnce += updating == 0;
    }
    void AddLine(const AnsiString& line) override
    {
        text += line + "\r\n";
        changesShownAtOnce += updating == 0;
    }
    AnsiString Text() const override { return text; }
    void BeginUpdate() override { ++updating; }
    void EndUpdate() override
    {
        --updating;
        shownReports.push_back(text);
        if (onShown)
            onShown();
    }
    AnsiString text;
    int clears = 0;
    int updating = 0;
    int changesShownAtOnce = 0;
    // The text at the end of each update: one entry per report a capture shows.
    std::vector<AnsiString> shownReports;
    std::function<void()> onShown;  // runs as each report is shown
};

class FakeCheckBox : public TCheckBox {
public:
    explicit FakeCheckBox(bool checked = false) : checked(checked) {}
    bool Checked() const override { return checked; }
    void SetChecked(bool value) override { checked = value; }
    bool checked;
};

// The clipboard: the formats it holds, the text placed as CF_TEXT, and a
// lock that stands for another program holding it open.
class FakeClipboard : public TClipboard {
public:
    bool HasFormat(unsigned format) override { return formats.count(format) != 0; }
    void Clear() override
    {
        Open();
        formats.clear();
        text.clear();
        ++clears;
    }
    void SetAsText(const AnsiString& value) override
    {
        Open();
        formats = {win::FormatText};
        text = value;
    }
    std::set<unsigned> formats;
    AnsiString text;
    bool locked = false;
    int clears = 0;

private:
    void Open() const
    {
        if (locked)
            throw Exception(ExpectedTexts::ErrorClipboardOpen);
    }
};

// The application object: active or not, run from exeName, recording the
// errors its exception box would show. Its clipboard is the fake one, or
// the one it is given (the system's, in the Win32 tests).
class FakeApplication : public TApplication {
public:
    FakeApplication() : clipboardInUse_(clipboard) {}
    explicit FakeApplication(TClipboard& clipboardInUse) : clipboardInUse_(clipboardInUse) {}
    FakeApplication(const FakeApplication&) = delete;
    FakeApplication& operator=(const FakeApplication&) = delete;

    bool Active() const override { return active; }
    bool Terminated() const override { return terminated; }
    AnsiString ExeName() const override { return exeName; }
    void ShowException(const Exception& error) override
    {
        shownErrors.push_back(error.Message);
        if (whileErrorShown)
            whileErrorShown();
    }
    TClipboard& Clipboard() override { return clipboardInUse_; }

    bool active = true;
    bool terminated = false;
    AnsiString exeName = "C:\\Program Files\\Velta\\velta.exe";
    std::vector<AnsiString> shownErrors;
    std::function<void()> whileErrorShown;  // runs while the box would be open
    FakeClipboard clipboard;

private:
    TClipboard& clipboardInUse_;
};

class FakeTimer : public TTimer {};
class FakeButton : public TButton {};
class FakeApplicationEvents : public TApplicationEvents {};

// The form window with the seven components of the main form.
class FakeBuiltForm : public BuiltForm {
public:
    FakeBuiltForm()
    {
        components["Timer1"] = std::make_unique<FakeTimer>();
        components["ApplicationEvents1"] = std::make_unique<FakeApplicationEvents>();
        components["CheckBox1"] = std::make_unique<FakeCheckBox>(true);
        components["CheckBox2"] = std::make_unique<FakeCheckBox>(false);
        components["Memo1"] = std::make_unique<FakeMemo>();
        components["Button1"] = std::make_unique<FakeButton>();
        components["Button2"] = std::make_unique<FakeButton>();
    }
    TComponent& Component(const char* name) override { return *components.at(name); }
    void SetTop(int value) override { top = value; }
    void SetLeft(int value) override { left = value; }
    void Close() override { ++closes; }

    FakeCheckBox& CheckBox(const char* name) { return static_cast<FakeCheckBox&>(*components.at(name)); }
    FakeMemo& Memo() { return static_cast<FakeMemo&>(*components.at("Memo1")); }

    std::map<std::string, std::unique_ptr<TComponent>> components;
    // Where the form stands; before the form moves it, where its resource put it.
    int top = 100, left = 200;
    int closes = 0;
};

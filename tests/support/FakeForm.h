#pragma once
// The form's surroundings in memory: the application object, the clipboard
// and the built form window with its components.

#include "forms/Application.h"
#include "support/ExpectedTexts.h"
#include "support/FakeDesktop.h"
#include "ui/Unit1.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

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

class FakeApplication : public TApplication {
public:
    bool Active() const override { return active; }
    bool Terminated() const override { return terminated; }
    AnsiString ExeName() const override { return exeName; }
    void ShowException(const Exception& error) override
    {
        shownErrors.push_back(error.Message);
        if (whileErrorShown)
            whileErrorShown();
    }
    TClipboard& Clipboard() override { return clipboard; }

    bool active = true;
    bool terminated = false;
    AnsiString exeName = "C:\\Program Files\\Velta\\velta.exe";
    std::vector<AnsiString> shownErrors;
    std::function<void()> whileErrorShown;  // runs while the box would be open
    FakeClipboard clipboard;
};

class FakeTimer : public TTimer {};
class FakeButton : public TButton {};
class FakeApplicationEvents : public TApplicationEvents {};

// The form window with the seven components of the main form.
class FakeFormWindow : public FormWindow {
public:
    FakeFormWindow()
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
    void SetTop(int value) override { moves.push_back("Top=" + std::to_string(value)); }
    void SetLeft(int value) override { moves.push_back("Left=" + std::to_string(value)); }
    void Close() override { ++closes; }

    FakeCheckBox& CheckBox(const char* name) { return static_cast<FakeCheckBox&>(*components.at(name)); }
    FakeMemo& Memo() { return static_cast<FakeMemo&>(*components.at("Memo1")); }

    std::map<std::string, std::unique_ptr<TComponent>> components;
    std::vector<std::string> moves;
    int closes = 0;
};

// The main form in its fake surroundings, as most form tests need it.
struct FormFixture {
    FakeDesktop desktop;
    FakeApplication application;
    FakeFormWindow window;
    TFormVELTA form{window, application, desktop};
};

#pragma once
// The application object of the Win32 form framework: the hidden zero-size
// application window that carries the taskbar button and the title and owns
// the forms, the activation state, the message loop and the exception box.

#include "forms/ApplicationRunner.h"
#include "forms/BuiltForm.h"
#include "forms/Clipboard.h"
#include "forms/win32/FormOwner.h"
#include "forms/win32/FormWindow.h"
#include "forms/win32/WindowObject.h"

#include <windows.h>

#include <memory>
#include <vector>

// Shows the exception being handled in a box without owner, for an error
// that escaped before the application object existed. Never throws.
void ShowStartUpException(DesktopServices& desktop, const char* title);

class ApplicationWindow : public ApplicationRunner, public TObject, public FormOwner, public WindowObject {
public:
    // Throws Exception(FrameworkTexts::ErrorCreateWindow) when the system refuses the
    // application window.
    ApplicationWindow(HINSTANCE instance, DesktopServices& desktop);
    ~ApplicationWindow() override;

    // TApplication
    bool Active() const override { return active_; }
    bool Terminated() const override { return terminated_; }
    AnsiString ExeName() const override;
    // One box at a time: an error raised while a box is open, or once the
    // application is ending, is dropped.
    void ShowException(const Exception& error) override;
    TClipboard& Clipboard() override { return *clipboard_; }

    // ApplicationRunner
    void Initialize() override {}
    void SetTitle(const AnsiString& title) override;
    void Run() override;

    FormWindow* MainForm() const { return mainForm_; }

    // FormOwner
    HINSTANCE Instance() const override { return instance_; }
    HWND ApplicationHandle() const override { return Handle(); }
    bool IsMainForm(const FormWindow& form) const override { return &form == mainForm_; }
    void ShowCurrentException() override;
    void Terminate() override;
    void Minimize() override;
    void AddApplicationEvents(ApplicationEventsHook* events) override;
    void RemoveApplicationEvents(ApplicationEventsHook* events) override;

protected:
    std::unique_ptr<BuiltForm> BuildForm(const char* className, const TMethodTable& methods) override;
    void AdoptForm(std::unique_ptr<BuiltForm> window, std::function<void()> destroy) override;
    DesktopServices& Desktop() override { return desktop_; }

private:
    struct OwnedForm {
        std::unique_ptr<BuiltForm> window;
        std::function<void()> destroy;
    };

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnActivateApp(bool active);
    void OnDeactivateNotice();
    LRESULT OnSysCommand(WPARAM command, LPARAM lParam);
    void ShowMainForm();
    // The whole application comes back from the taskbar.
    void Restore();
    void OnSize(WPARAM kind);
    // Offers a message to every OnMessage handler; true when one handled it.
    bool OfferMessage(MSG& msg);

    HINSTANCE instance_;
    DesktopServices& desktop_;
    bool active_ = true;
    bool minimized_ = false;
    bool terminated_ = false;
    bool showingException_ = false;
    std::unique_ptr<TClipboard> clipboard_;
    std::vector<OwnedForm> forms_;
    FormWindow* mainForm_ = nullptr;
    std::vector<ApplicationEventsHook*> events_;
};

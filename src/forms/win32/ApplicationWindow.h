#pragma once
// The application object of the Win32 form framework: the hidden zero-size
// application window that carries the taskbar button and the title and owns
// the forms, the activation state, the message loop and the exception box.

#include "forms/ApplicationBase.h"
#include "forms/win32/OwningApplication.h"
#include "forms/win32/FormsForm.h"
#include "forms/win32/WindowObject.h"

#include <windows.h>

#include <memory>
#include <vector>

// Shows the exception being handled in a box without owner, for an error
// that escaped before the application object existed. Never throws.
void ShowStartUpException(DesktopServices& desktop, const char* title);

class FormsApplication : public TFormsApplication, public TObject, public OwningApplication, public WindowObject {
public:
    // Throws Exception(FormsTexts::ErrorCreateWindow) when the system refuses the
    // application window.
    FormsApplication(HINSTANCE instance, DesktopServices& desktop);
    ~FormsApplication() override;

    // TApplication
    bool Active() const override { return active_; }
    bool Terminated() const override { return terminated_; }
    AnsiString ExeName() const override;
    // One box at a time: an error raised while a box is open, or once the
    // application is ending, is dropped.
    void ShowException(const Exception& error) override;
    TClipboard& Clipboard() override { return *clipboard_; }

    // TFormsApplication
    void Initialize() override {}
    void SetTitle(const AnsiString& title) override;
    void Run() override;

    FormsForm* MainForm() const { return mainForm_; }

    // OwningApplication
    HINSTANCE Instance() const override { return instance_; }
    HWND ApplicationWindow() const override { return Handle(); }
    bool IsMainForm(const FormsForm& form) const override { return &form == mainForm_; }
    void ShowCurrentException() override;
    void Terminate() override;
    void Minimize() override;
    void AddApplicationEvents(FormsApplicationEvents* events) override;
    void RemoveApplicationEvents(FormsApplicationEvents* events) override;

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
    FormsForm* mainForm_ = nullptr;
    std::vector<FormsApplicationEvents*> events_;
};

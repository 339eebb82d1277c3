#pragma once
// The application object of the Win32 form framework: the hidden zero-size
// application window that carries the taskbar button and the title and owns
// the forms, the activation state, the message loop and the exception box.

#include "platform/Forms.h"

#include <windows.h>

#include <memory>
#include <vector>

class FormsForm;
class FormsApplicationEvents;

// Registers a window class of the framework. A class of that name that this
// program registered before, for an earlier object, is taken as it is; false
// when the class cannot be had with this window procedure.
bool RegisterFrameworkClass(const WNDCLASSEXA& windowClass);

// Shows the exception being handled in a box without owner, for an error
// that escaped before the application object existed. Never throws.
void ShowStartUpException(DesktopServices& desktop);

// The framework object a window of the framework belongs to: handed over as
// the creation parameter, kept with the window from WM_NCCREATE on and found
// again for every later message; null before that.
template <class Object>
Object* WindowObject(HWND window, UINT message, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
    return reinterpret_cast<Object*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

class FormsApplication : public TFormsApplication, public TObject {
public:
    // Throws Exception(Texts::ErrorCreateWindow) when the system refuses the
    // application window.
    FormsApplication(HINSTANCE instance, DesktopServices& desktop);
    ~FormsApplication() override;
    FormsApplication(const FormsApplication&) = delete;
    FormsApplication& operator=(const FormsApplication&) = delete;

    // TApplication
    bool Active() const override { return active_; }
    AnsiString ExeName() const override;
    void ShowException(const Exception& error) override;
    TClipboard& Clipboard() override { return *clipboard_; }

    // TFormsApplication
    void Initialize() override {}
    void SetTitle(const AnsiString& title) override;
    void Run() override;

    HWND Handle() const { return window_; }
    HINSTANCE Instance() const { return instance_; }
    FormsForm* MainForm() const { return mainForm_; }

    // The whole application goes to and comes back from the taskbar.
    void Minimize();
    void Restore();
    // Posts the quit message that ends Run.
    void Terminate() { PostQuitMessage(0); }

    // Runs a handler from window-message processing: an error it raises, of
    // whatever kind, is shown in the exception box and the loop goes on. No
    // exception may unwind through the system's frames that called us.
    template <class Handler>
    void Guarded(Handler handler)
    {
        try {
            handler();
        } catch (...) {
            ShowCurrentException();
        }
    }
    // Shows the exception being handled; never throws.
    void ShowCurrentException();

    void AddApplicationEvents(FormsApplicationEvents* events);
    void RemoveApplicationEvents(FormsApplicationEvents* events);

protected:
    std::unique_ptr<FormWindow> BuildForm(const char* className, const TMethodTable& methods) override;
    void AdoptForm(std::unique_ptr<FormWindow> window, std::function<void()> destroy) override;
    DesktopServices& Desktop() override { return desktop_; }

private:
    struct OwnedForm {
        std::unique_ptr<FormWindow> window;
        std::function<void()> destroy;
    };

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnActivateApp(bool active);
    void OnDeactivateNotice();
    LRESULT OnSysCommand(WPARAM command, LPARAM lParam);
    void ShowMainForm();
    // Offers a message to every OnMessage handler; true when one handled it.
    bool OfferMessage(MSG& msg);

    HINSTANCE instance_;
    DesktopServices& desktop_;
    HWND window_ = nullptr;
    bool active_ = true;
    std::unique_ptr<TClipboard> clipboard_;
    std::vector<OwnedForm> forms_;
    FormsForm* mainForm_ = nullptr;
    std::vector<FormsApplicationEvents*> events_;
};

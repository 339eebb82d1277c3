#include "shell/StartUp.h"

#include "Texts.h"
#include "ui/Unit1.h"

namespace {

// Brings the running copy forward: restored from the taskbar when its
// application window is minimised, else activated. The restore is posted,
// so that a running copy that does not answer never holds up this start.
int HandOver(DesktopServices& desktop)
{
    WindowHandle running = desktop.FindWindowA(Texts::MainWindowClass);
    if (!running)
        return 1;
    WindowHandle application = desktop.GetWindow(running, win::RelationOwner);
    if (application && desktop.IsIconic(application))
        desktop.PostMessageA(application, win::MsgSysCommand, win::CmdRestore, 0);
    else
        desktop.SetForegroundWindow(running);
    return 1;
}

}  // namespace

void DeclareDpiAwareness(DesktopServices& desktop)
{
    if (desktop.SetProcessDpiAwarenessContext() != OptionalCall::Done)
        desktop.SetProcessDPIAware();
}

int StartVelta(DesktopServices& desktop, ApplicationRunner& application)
{
    // Created owned; a copy that finds the mutex there never owns it and
    // leaves its handle to the system.
    ObjectHandle mutex = desktop.CreateMutexA(Texts::MutexName);
    if (desktop.GetLastError() != 0)
        return HandOver(desktop);
    try {
        application.Initialize();
        application.SetTitle(Texts::ProgramTitle);
        application.CreateForm(FormVELTA);
        application.Run();
    } catch (...) {
        application.ShowException(CurrentError());
    }
    desktop.ReleaseMutex(mutex);
    return 0;
}

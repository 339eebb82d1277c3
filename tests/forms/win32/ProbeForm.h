#pragma once
// What the framework's tests on real windows share: a probe form that counts
// what reaches its handlers and raises errors on request, built from the
// main form's resource (its class name is the main form's), and the
// application that shows it.
#include "forms/BuiltForm.h"
#include "forms/Exception.h"
#include "forms/MethodTable.h"
#include "forms/Msg.h"
#include "forms/win32/ApplicationWindow.h"
#include "forms/win32/Controls.h"
#include "platform/win32/Win32DesktopServices.h"
#include "support/win32/DesktopWindows.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <vector>

struct ProbeForm {
    static constexpr const char* ClassName = "TFormVELTA";
    static const TPublishedMethod<ProbeForm> Published[5];

    ProbeForm(BuiltForm& window, TApplication& application, DesktopServices&) : window(window), application(application)
    {
        window.SetTop(16);
        window.SetLeft(16);
    }
    void Timer1Timer(TObject*)
    {
        ++ticks;
        if (timerError) {
            timerError = false;
            throw Exception("Timer went wrong");
        }
        if (timerFailure) {
            const auto fail = timerFailure;
            timerFailure = nullptr;
            fail();
        }
    }
    void ApplicationEvents1Deactivate(TObject* sender)
    {
        deactivations.push_back(sender);
        activeAtDeactivate = application.Active();
        if (deactivateError) {
            deactivateError = false;
            throw Exception("Deactivate went wrong");
        }
    }
    void Button1Click(TObject*)
    {
        ++copies;
        if (copyError)
            throw Exception("Copy went wrong");
        if (copyToClipboard)
            application.Clipboard().SetAsText("copied");
    }
    void Button2Click(TObject*) { ++exits; }
    void ApplicationEvents1Message(TMsg& msg, bool& handled)
    {
        if (msg.message == WM_APP + 7)
            throw Exception("from the message hook");
        if (msg.message == WM_APP + 8) {
            ++hookedMessages;
            handled = true;
        }
    }

    BuiltForm& window;
    TApplication& application;
    bool timerError = false;
    std::function<void()> timerFailure;  // throws something else than the framework's error
    bool copyError = false;
    bool copyToClipboard = false;
    bool deactivateError = false;
    int ticks = 0;
    std::vector<TObject*> deactivations;
    bool activeAtDeactivate = true;
    int copies = 0;
    int exits = 0;
    int hookedMessages = 0;
};

struct ProbeFormTest : ::testing::Test {
    ProbeFormTest() { application.SetTitle("Velta"); }

    HWND Form() const { return application.MainForm()->Handle(); }
    HWND Control(const char* name) const
    {
        return dynamic_cast<ControlWindow&>(application.MainForm()->Component(name)).Handle();
    }

    Win32DesktopServices desktop;
    ApplicationWindow application{GetModuleHandleA(nullptr), desktop};
};

// The message boxes this process shows (the application's exception box);
// the first of them, or null.
inline std::vector<HWND> OwnBoxes() { return ShownBoxes(GetCurrentProcessId()); }
inline HWND FirstOwnBox()
{
    const std::vector<HWND> shown = OwnBoxes();
    return shown.empty() ? nullptr : shown.front();
}

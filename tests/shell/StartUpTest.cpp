// The program's start: the single-instance rule and the guard around the
// application's start-up and run.
#include "shell/StartUp.h"

#include "forms/BuiltForm.h"
#include "forms/Clipboard.h"
#include "support/ExpectedTexts.h"
#include "support/FakeComponents.h"
#include "support/FakeDesktop.h"
#include "support/ThrownErrors.h"
#include "ui/Unit1.h"

#include <gtest/gtest.h>

namespace {

// The application object as the start-up code drives it: a record of the
// operations in order, the built forms in memory, and errors on request.
class FakeStartUpApplication : public ApplicationRunner {
public:
    explicit FakeStartUpApplication(FakeDesktop& desktop) : desktop_(desktop) {}
    // Runs the destroy callbacks handed to AdoptForm. The windows are still alive here, because
    // the closures in destroys own them and that vector is torn down only after this body ends.
    ~FakeStartUpApplication() override
    {
        for (auto& destroy : destroys)
            destroy();
    }

    bool Active() const override { return true; }
    bool Terminated() const override { return false; }
    AnsiString ExeName() const override { return "C:\\Velta\\velta.exe"; }
    void ShowException(const Exception& error) override
    {
        steps.push_back("ShowException");
        shownErrors.push_back(error.Message);
        // A copy taken at this moment: the mutex is released before StartVelta returns, so a test
        // looking at the desktop afterwards could no longer tell whether it was held while the
        // error was on show.
        mutexesWhileShown = desktop_.heldMutexes;
    }
    TClipboard& Clipboard() override { return clipboard; }
    void Initialize() override { steps.push_back("Initialize"); }
    void SetTitle(const AnsiString& value) override
    {
        steps.push_back("Title");
        title = value;
    }
    void Run() override
    {
        // Recorded before anything can throw, so a run that fails still appears in steps.
        steps.push_back("Run");
        if (runError)
            throw Exception(runError);
        if (duringRun)
            duringRun();
    }

    std::vector<std::string> steps;
    std::vector<AnsiString> shownErrors;
    std::vector<std::string> mutexesWhileShown;
    AnsiString title;
    const char* buildError = nullptr;  // BuildForm raises this
    const char* runError = nullptr;    // Run raises this, as an error escaping the message hook
    std::function<void()> duringRun;   // Run calls this, as the message hook would
    FakeClipboard clipboard;
    std::vector<std::function<void()>> destroys;
    std::vector<FakeBuiltForm*> windows;
    TFormVELTA* formWhileBuilt = nullptr;  // FormVELTA while the window was built, before the constructor
    TNotifyEvent exitHandler;              // the resource's Button2Click, bound then

protected:
    std::unique_ptr<BuiltForm> BuildForm(const char* className, const TMethodTable& methods) override
    {
        // Recorded ahead of the error on request, so a failed build leaves its CreateForm entry
        // and the tests can check what follows it.
        steps.push_back(std::string("CreateForm ") + className);
        if (buildError)
            throw Exception(buildError);
        // Samples the global in the middle of the build; comparing it with FormVELTA after the
        // start shows whether it was already set at this point.
        formWhileBuilt = FormVELTA;
        exitHandler = methods.NotifyEvent("Button2Click");
        auto window = std::make_unique<FakeBuiltForm>();
        // A plain pointer for the tests to look through. Ownership leaves with the return value
        // and comes back through AdoptForm, whose closure keeps the window alive as long as this
        // object.
        windows.push_back(window.get());
        return window;
    }
    void AdoptForm(std::unique_ptr<BuiltForm> window, std::function<void()> destroy) override
    {
        // std::function needs a copyable callable, which a lambda holding a unique_ptr is not, so
        // the window moves into a shared_ptr. Capturing it also keeps the window in existence
        // while destroy runs.
        destroys.push_back([window = std::shared_ptr<BuiltForm>(std::move(window)), destroy] { destroy(); });
    }
    DesktopServices& Desktop() override { return desktop_; }

private:
    FakeDesktop& desktop_;
};

struct StartUpFixture : ::testing::Test {
    // FormVELTA is a global that outlives the fixture; without the reset the next test would start
    // with a pointer to a form of this one.
    void TearDown() override { FormVELTA = nullptr; }
    // Declared before application, which keeps a reference to it: members are destroyed in reverse
    // order, so the desktop outlives its user.
    FakeDesktop desktop;
    FakeStartUpApplication application{desktop};
};

using StartUpTest = StartUpFixture;

TEST_F(StartUpTest, FirstStartHoldsTheMutexWhileTheFormRunsAndReleasesItAfterwards)
{
    std::vector<std::string> heldDuringRun;
    // Takes the held mutexes just before the release is carried out. If ReleaseMutex were never
    // called the list would stay empty and the comparison with MutexVELTA below would fail.
    desktop.beforeCall = [&](Call call) {
        if (call == Call::ReleaseMutex)
            heldDuringRun = desktop.heldMutexes;
    };
    EXPECT_EQ(StartVelta(desktop, application), 0);
    EXPECT_EQ(application.steps, (std::vector<std::string>{"Initialize", "Title", "CreateForm TFormVELTA", "Run"}));
    EXPECT_EQ(application.title, "Velta");
    EXPECT_EQ(heldDuringRun, std::vector<std::string>{"MutexVELTA"});
    EXPECT_TRUE(desktop.heldMutexes.empty());
    EXPECT_TRUE(application.shownErrors.empty());
    ASSERT_EQ(application.windows.size(), 1u);
    // The form's Memo1 must be the memo of the very window BuildForm made, not a separate object.
    EXPECT_EQ(FormVELTA->Memo1, &application.windows[0]->Memo());
}

// FormVELTA holds the form before its constructor runs, as the handlers
// bound while its window is built do.
TEST_F(StartUpTest, TheFormIsReachableThroughFormVELTAFromBeforeItsConstructorRuns)
{
    StartVelta(desktop, application);
    ASSERT_NE(FormVELTA, nullptr);
    EXPECT_EQ(application.formWhileBuilt, FormVELTA);
    ASSERT_TRUE(application.exitHandler);
    // Calls the handler that was bound during the build, before the form was constructed; the
    // close counted on the window shows that it works on the finished form.
    application.exitHandler(nullptr);
    EXPECT_EQ(application.windows[0]->closes, 1) << "the bound handler reaches the constructed form";
}

// A second start: another copy holds the mutex.
struct HandOverCase {
    const char* what;
    bool runningWindow;
    bool hasOwner;
    // Has an effect only together with hasOwner, since it is the owner window that is created
    // iconic.
    bool ownerIconic;
    bool expectRestore;     // SC_RESTORE posted to the owner
    bool expectForeground;  // SetForegroundWindow on the running window
};

TEST_F(StartUpTest, SecondStartHandsOverToTheRunningCopyAndEndsWithOne)
{
    // The owner's state picks the action. An iconic owner gets the restore message and the form is
    // not brought forward; an owner that is not iconic, or no owner, leads to SetForegroundWindow
    // on the form; with no window at all neither happens, yet the start still ends with 1.
    const HandOverCase cases[] = {
        {"running copy minimised", true, true, true, true, false},
        {"running copy behind other windows", true, true, false, false, true},
        {"running window without an owner", true, false, false, false, true},
        {"running copy without its window yet", false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeDesktop other;
        FakeStartUpApplication second(other);
        // Entered in mutexes but not in heldMutexes: the name exists on the desktop, but this
        // start does not hold it.
        other.mutexes.insert("MutexVELTA");
        WindowHandle owner = nullptr;
        // Added before the form, whose entry needs the owner's handle.
        if (c.hasOwner)
            owner = other.AddWindow({"Velta", "TApplication", {}, {}, nullptr, c.ownerIconic});
        WindowHandle running = nullptr;
        if (c.runningWindow)
            running = other.AddWindow({"Velta", "TFormVELTA", {}, {}, owner, false});

        EXPECT_EQ(StartVelta(other, second), 1);
        // Not even Initialize may run: the decision to hand over falls before the application is
        // touched.
        EXPECT_TRUE(second.steps.empty());
        EXPECT_TRUE(other.heldMutexes.empty());
        EXPECT_EQ(other.CallCount(Call::ReleaseMutex), 0);
        // Posted: a running copy that does not answer must not hold up this start.
        if (c.expectRestore) {
            // An ASSERT, because the lines below index the first element.
            ASSERT_EQ(other.posted.size(), 1u);
            // The message goes to the owner, the TApplication window, not to the form.
            EXPECT_EQ(other.posted[0].window, owner);
            EXPECT_EQ(other.posted[0].message, win::MsgSysCommand);
            EXPECT_EQ(other.posted[0].wParam, win::CmdRestore);
            EXPECT_EQ(other.posted[0].lParam, 0);
        } else {
            EXPECT_TRUE(other.posted.empty());
        }
        EXPECT_EQ(other.broughtForward,
                  c.expectForeground ? std::vector<WindowHandle>{running} : std::vector<WindowHandle>{});
    }
}

TEST_F(StartUpTest, MutexThatCannotBeCreatedCountsAsAnotherCopy)
{
    // No window exists on this desktop either, so the start ends with 1 without anything to hand
    // over to.
    desktop.failing.insert(Call::CreateMutexA);
    EXPECT_EQ(StartVelta(desktop, application), 1);
    EXPECT_TRUE(application.steps.empty());
}

TEST_F(StartUpTest, ErrorWhileCreatingTheFormIsShownAndTheProgramEndsNormally)
{
    application.buildError = ExpectedTexts::ErrorNoTimer;
    FormVELTA = reinterpret_cast<TFormVELTA*>(&application);  // anything but null
    EXPECT_EQ(StartVelta(desktop, application), 0);
    // The start-up itself must have cleared the pointer; had it been null beforehand, this check
    // would pass without proving anything.
    EXPECT_EQ(FormVELTA, nullptr);
    // Run is absent: after a failed build the error is shown and the message loop is never
    // entered.
    EXPECT_EQ(application.steps,
              (std::vector<std::string>{"Initialize", "Title", "CreateForm TFormVELTA", "ShowException"}));
    EXPECT_EQ(application.shownErrors, std::vector<AnsiString>{ExpectedTexts::ErrorNoTimer});
    // The mutex is still held while the error is on show, so a further start during that time
    // counts as a second one.
    EXPECT_EQ(application.mutexesWhileShown, std::vector<std::string>{"MutexVELTA"});
    EXPECT_TRUE(desktop.heldMutexes.empty());
    EXPECT_TRUE(desktop.sounds.empty());
}

TEST_F(StartUpTest, ErrorEscapingTheMessageLoopIsShownAndTheMutexReleased)
{
    application.runError = "escaped the message hook";
    EXPECT_EQ(StartVelta(desktop, application), 0);
    EXPECT_EQ(application.shownErrors, std::vector<AnsiString>{"escaped the message hook"});
    EXPECT_TRUE(desktop.heldMutexes.empty());
}

TEST_F(StartUpTest, AnyErrorEscapingTheMessageLoopIsShownAndTheProgramEndsNormally)
{
    // Each kind of error gets its own desktop and application, which hide the fixture's, so
    // shownErrors holds just the one message. The error is thrown from inside Run through
    // duringRun.
    for (const auto& r : ErrorsOfEveryOtherKind()) {
        FakeDesktop desktop;
        FakeStartUpApplication application(desktop);
        application.duringRun = r.fail;
        EXPECT_EQ(StartVelta(desktop, application), 0) << r.name;
        EXPECT_EQ(application.shownErrors, std::vector<AnsiString>{r.shown}) << r.name;
        EXPECT_EQ(application.mutexesWhileShown, std::vector<std::string>{"MutexVELTA"}) << r.name;
        EXPECT_TRUE(desktop.heldMutexes.empty()) << r.name;
    }
}

}  // namespace

// The process declares itself DPI aware in the best way the system offers;
// a declaration that fails leaves the older way to try.
struct AwarenessCase {
    const char* what;
    // A missing call is not offered by the system and must not appear in expectedCalls; a failing
    // one is offered, so it is made and recorded, but has no effect.
    std::set<Call> missing;
    std::set<Call> failing;
    DpiAwareness expected;
    std::vector<Call> expectedCalls;
};

TEST(DpiAwarenessTest, TheProcessDeclaresTheBestAwarenessTheSystemOffers)
{
    const Call perMonitor = Call::SetProcessDpiAwarenessContext, system = Call::SetProcessDPIAware;
    // For example, when per monitor is refused, the first call is made and fails, the older one
    // follows, and the result is System with both calls in that order.
    const AwarenessCase cases[] = {
        {"both offered", {}, {}, DpiAwareness::PerMonitorV2, {perMonitor}},
        {"only the older one", {perMonitor}, {}, DpiAwareness::System, {system}},
        {"neither", {perMonitor, system}, {}, DpiAwareness::Unaware, {}},
        {"per monitor refused", {}, {perMonitor}, DpiAwareness::System, {perMonitor, system}},
        {"both refused", {}, {perMonitor, system}, DpiAwareness::Unaware, {perMonitor, system}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeDesktop desktop;
        desktop.missing = c.missing;
        desktop.failing = c.failing;
        DeclareDpiAwareness(desktop);
        EXPECT_EQ(desktop.awareness, c.expected);
        // Compares the whole record in order, so it also catches the older call being made after
        // the newer one has succeeded.
        EXPECT_EQ(desktop.calls, c.expectedCalls);
    }
}

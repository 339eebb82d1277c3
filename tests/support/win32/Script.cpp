#include "support/win32/Script.h"

#include "support/win32/Wait.h"

#include <windows.h>

#include <utility>

namespace {

Script scriptSteps;
std::size_t nextStep = 0;
UINT_PTR stepTimer = 0;

void CALLBACK TakeStep(HWND, UINT, UINT_PTR, DWORD)
{
    // A step that waits answers messages, this timer's among them: the next
    // step comes only once it has returned.
    static bool inStep = false;
    if (inStep)
        return;
    if (nextStep < scriptSteps.size() && !testing::Test::HasFatalFailure()) {
        inStep = true;
        scriptSteps[nextStep++]();
        inStep = false;
        // A timer keeps its schedule: after a late tick (a loaded machine, a
        // step that took long) the next would come at once. Set again once
        // the step is done, it counts anew, and the program's timer ticks between.
        SetTimer(nullptr, stepTimer, StepMs, TakeStep);
    } else {
        PostQuitMessage(0);
    }
}

}  // namespace

namespace script {

void Begin(Script steps)
{
    scriptSteps = std::move(steps);
    nextStep = 0;
    stepTimer = SetTimer(nullptr, 0, StepMs, TakeStep);
}

std::size_t End()
{
    KillTimer(nullptr, stepTimer);
    return nextStep;
}

}  // namespace script

std::function<void()> Until(std::function<bool()> condition, std::string what)
{
    DWORD start = 0;
    return [=]() mutable {
        if (!start)
            start = GetTickCount();
        if (condition())
            return;
        if (static_cast<int>(GetTickCount() - start) < Patience) {
            --nextStep;  // taken again at the next step
            return;
        }
        ADD_FAILURE() << what;
        nextStep = scriptSteps.size();  // the steps after it would wait in vain
    };
}

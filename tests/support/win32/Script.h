#pragma once
// A script: steps taken one after another from inside a message loop that
// the test runs (also from inside a modal box's loop), at least StepMs
// apart, so that a program's shorter timer ticks between two steps; after
// the last, the loop is asked to end.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using Script = std::vector<std::function<void()>>;

constexpr unsigned StepMs = 80;

namespace script {
void Begin(Script steps);
std::size_t End();  // the number of steps taken
}  // namespace script

// Runs the application's message loop (its Run) with the script's steps
// taken inside it; how many were taken before the loop ended.
template <class Application>
std::size_t StepsTakenBeforeTheLoopEnds(Application& application, Script steps)
{
    script::Begin(std::move(steps));
    application.Run();
    return script::End();
}

// The same, and a failure when the loop ended before the script did.
template <class Application>
void RunScript(Application& application, Script steps)
{
    const std::size_t count = steps.size();
    const std::size_t taken = StepsTakenBeforeTheLoopEnds(application, std::move(steps));
    if (!testing::Test::HasFatalFailure()) {
        EXPECT_EQ(taken, count) << "the loop ended before the script did";
    }
}

// A step that waits, with the loop running, until the condition holds; a
// failure, which ends the script, when it has not after the patience.
std::function<void()> Until(std::function<bool()> condition, std::string what);

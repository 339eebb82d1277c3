#include "Scenario.h"

namespace e2e {

namespace {

std::string Describe(const std::vector<std::string>& plays, const std::string& se0, const std::string& se1)
{
    std::string text = std::to_string(plays.size()) + " play(s):";
    for (const std::string& p : plays)
        text += p == se0 ? " SE0" : p == se1 ? " SE1" : " other(" + std::to_string(p.size()) + " bytes)";
    return text;
}

}  // namespace

void Scenario::SetUp()
{
    ReleaseModifiers();
    ASSERT_EQ(FindWindowA("TFormVELTA", nullptr), nullptr)
        << "a Velta window is open before the test starts (left over from an earlier run?)";
    clipboard::Empty();
    sound::Reset();
}

void Scenario::TearDown()
{
    ReleaseModifiers();
    CloseNotepads();
    velta.reset();
    clipboard::Empty();
}

bool Scenario::Launch(const std::string& exe)
{
    velta = std::make_unique<VeltaProcess>(exe);
    const bool shown = velta->WaitForWindow() != nullptr;
    EXPECT_TRUE(shown) << "no TFormVELTA window of " << exe << " appeared";
    return shown;
}

void Scenario::Front(HWND target)
{
    EXPECT_TRUE(BringToFront(target)) << "the window " << Printable(WindowText(target))
                                      << " did not come to the front; foreground is "
                                      << Printable(WindowText(GetForegroundWindow()));
}

testing::AssertionResult Scenario::MemoBecomes(const std::string& expected, int timeoutMs)
{
    std::string seen;
    if (WaitFor([&] { return (seen = velta->MemoText()) == expected; }, timeoutMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "memo expected:\n"
                                       << Printable(expected) << "\nmemo seen:\n"
                                       << Printable(seen);
}

testing::AssertionResult Scenario::MemoStays(const std::string& expected, int durationMs)
{
    std::string seen;
    if (HoldsFor([&] { return (seen = velta->MemoText()) == expected; }, durationMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "memo expected to stay:\n"
                                       << Printable(expected) << "\nbut became:\n"
                                       << Printable(seen);
}

testing::AssertionResult Scenario::PlaysBecome(const std::vector<std::string>& expected, int timeoutMs)
{
    std::vector<std::string> seen;
    if (WaitFor([&] { return (seen = sound::Plays()) == expected; }, timeoutMs))
        return testing::AssertionSuccess();
    const std::string se0 = SE0(), se1 = SE1();
    return testing::AssertionFailure() << "sounds expected: " << Describe(expected, se0, se1)
                                       << "\nsounds seen: " << Describe(seen, se0, se1);
}

testing::AssertionResult Scenario::ClipboardTextBecomes(const std::string& expected, int timeoutMs)
{
    std::string seen;
    if (WaitFor([&] { return (seen = clipboard::Text()) == expected; }, timeoutMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "clipboard text expected:\n"
                                       << Printable(expected) << "\nclipboard text seen:\n"
                                       << Printable(seen);
}

}  // namespace e2e

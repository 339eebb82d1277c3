// The clipboard component against the fake desktop's clipboard: what Clear
// and SetAsText leave there, and how an opening that finds the clipboard
// held is tried again for a moment before the error.
#include "forms/Clipboard.h"
#include "forms/ClipboardAccess.h"
#include "forms/Exception.h"
#include "support/ExpectedTexts.h"
#include "support/FakeDesktop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

const auto Owner = reinterpret_cast<WindowHandle>(0x7000);

// The fake desktop's clipboard with a bitmap and a text on it.
struct ClipboardFixture {
    ClipboardFixture()
    {
        desktop.clipboardFormats = {win::FormatBitmap, win::FormatText};
        desktop.clipboardText = std::string("beside the bitmap", 18);
    }
    // Another program holds the clipboard open for the next `ms` milliseconds
    // of the desktop's clock.
    void HeldFor(std::uint32_t ms)
    {
        const std::uint32_t until = desktop.tickCount + ms;
        desktop.beforeCall = [this, until](Call call) {
            if (call != Call::OpenClipboard)
                return;
            if (static_cast<std::int32_t>(desktop.tickCount - until) < 0)
                desktop.failing.insert(Call::OpenClipboard);
            else
                desktop.failing.erase(Call::OpenClipboard);
        };
    }
    // Runs the operation; the error's message, or "" when it raised none.
    AnsiString ErrorOf(const std::function<void()>& operation)
    {
        try {
            operation();
        } catch (const Exception& error) {
            return error.Message;
        }
        return "";
    }

    FakeDesktop desktop;
    bool closing = false;
    ClipboardAccess clipboard{desktop, Owner, [this] { return closing; }};
};

TEST(ClipboardTest, ClearDropsEveryFormatAndSetAsTextLeavesOnlyTheText)
{
    ClipboardFixture f;
    auto& desktop = f.desktop;
    auto& clipboard = f.clipboard;
    EXPECT_TRUE(clipboard.HasFormat(win::FormatBitmap));
    EXPECT_FALSE(clipboard.HasFormat(3));
    EXPECT_EQ(desktop.CallCount(Call::OpenClipboard), 0) << "a format is tested without opening";

    clipboard.Clear();
    EXPECT_TRUE(desktop.clipboardFormats.empty());
    EXPECT_EQ(desktop.clipboardOpenFor, nullptr) << "closed again";

    desktop.clipboardFormats = {win::FormatBitmap};
    clipboard.SetAsText("report\r\n");
    EXPECT_EQ(desktop.clipboardFormats, std::set<unsigned>{win::FormatText});
    EXPECT_EQ(desktop.clipboardText, std::string("report\r\n", 9)) << "the text and its NUL";
    EXPECT_TRUE(desktop.memoryBlocks.empty()) << "the clipboard took the block";
    EXPECT_EQ(desktop.clipboardOpenFor, nullptr);
}

// A program writing the clipboard holds it open until it has placed all
// its formats: for a moment, the clipboard is waited for.
TEST(ClipboardTest, ClipboardHeldForAMomentIsWaitedFor)
{
    const struct {
        const char* name;
        std::function<void(TClipboard&)> operation;
        std::set<unsigned> formatsAfter;
    } operations[] = {
        {"Clear", [](TClipboard& c) { c.Clear(); }, {}},
        {"SetAsText", [](TClipboard& c) { c.SetAsText("copied"); }, {win::FormatText}},
    };
    for (const auto& o : operations) {
        for (std::uint32_t heldMs : {1u, 80u, 240u}) {
            SCOPED_TRACE(std::string(o.name) + ", held " + std::to_string(heldMs) + " ms");
            ClipboardFixture f;
            f.HeldFor(heldMs);
            const std::uint32_t start = f.desktop.tickCount;
            EXPECT_EQ(f.ErrorOf([&] { o.operation(f.clipboard); }), "");
            EXPECT_EQ(f.desktop.clipboardFormats, o.formatsAfter);
            const std::uint32_t waited = f.desktop.tickCount - start;
            EXPECT_GE(waited, heldMs) << "opened only once the other program let go";
            EXPECT_LE(waited, heldMs + 20) << "tried again within 20 ms";
        }
    }
}

TEST(ClipboardTest, ClipboardHeldLongerRaisesTheErrorOnceAfterAQuarterSecondAndKeepsTheClipboard)
{
    const struct {
        const char* name;
        std::function<void(TClipboard&)> operation;
    } operations[] = {
        {"Clear", [](TClipboard& c) { c.Clear(); }},
        {"SetAsText", [](TClipboard& c) { c.SetAsText("copied"); }},
    };
    for (const auto& o : operations) {
        ClipboardFixture f;
        f.desktop.failing.insert(Call::OpenClipboard);
        const std::uint32_t start = f.desktop.tickCount;
        EXPECT_EQ(f.ErrorOf([&] { o.operation(f.clipboard); }), ExpectedTexts::ErrorClipboardOpen) << o.name;
        const std::uint32_t waited = f.desktop.tickCount - start;
        EXPECT_GE(waited, 250u) << o.name;
        EXPECT_LE(waited, 270u) << o.name;
        EXPECT_EQ(f.desktop.clipboardFormats, (std::set<unsigned>{win::FormatBitmap, win::FormatText})) << o.name;
        EXPECT_TRUE(f.desktop.memoryBlocks.empty()) << o.name;
    }
}

// The system's clock wraps around after 49.7 days, maybe during the wait.
TEST(ClipboardTest, WaitIsMeasuredAcrossTheClocksWrapAround)
{
    ClipboardFixture f;
    f.desktop.tickCount = 0xFFFFFFFFu - 100;
    f.desktop.failing.insert(Call::OpenClipboard);
    const std::uint32_t start = f.desktop.tickCount;
    EXPECT_EQ(f.ErrorOf([&] { f.clipboard.Clear(); }), ExpectedTexts::ErrorClipboardOpen);
    const std::uint32_t waited = f.desktop.tickCount - start;
    EXPECT_GE(waited, 250u);
    EXPECT_LE(waited, 270u);
}

// Once the application is ending, the clipboard is no longer touched: a
// wait in progress ends at once, before the next try, and a later operation
// does not open it at all; both raise the clipboard error.
TEST(ClipboardTest, ClosingEndsTheWaitAtOnceAndLeavesTheClipboardAlone)
{
    const struct {
        const char* name;
        int refusalsBeforeClose;
        int openings;
    } cases[] = {
        {"closed during the wait", 2, 2},
        {"closed before", 0, 0},
    };
    for (const auto& c : cases) {
        ClipboardFixture f;
        f.desktop.failing.insert(Call::OpenClipboard);
        f.desktop.beforeCall = [&](Call call) {
            if (call == Call::Pause && f.desktop.CallCount(Call::OpenClipboard) == c.refusalsBeforeClose) {
                f.closing = true;
                f.desktop.failing.erase(Call::OpenClipboard);  // the holder lets go just then
            }
        };
        f.closing = c.refusalsBeforeClose == 0;
        EXPECT_EQ(f.ErrorOf([&] { f.clipboard.Clear(); }), ExpectedTexts::ErrorClipboardOpen) << c.name;
        EXPECT_EQ(f.desktop.CallCount(Call::OpenClipboard), c.openings) << c.name;
        EXPECT_EQ(f.desktop.CallCount(Call::EmptyClipboard), 0) << c.name;
        EXPECT_EQ(f.desktop.clipboardFormats, (std::set<unsigned>{win::FormatBitmap, win::FormatText})) << c.name;
    }
}

TEST(ClipboardTest, TextTheClipboardRefusesIsTheClipboardError)
{
    ClipboardFixture f;
    f.desktop.failing.insert(Call::SetClipboardData);
    EXPECT_EQ(f.ErrorOf([&] { f.clipboard.SetAsText("copied"); }), ExpectedTexts::ErrorClipboardOpen);
    EXPECT_TRUE(f.desktop.memoryBlocks.empty()) << "the block is freed again";
    EXPECT_EQ(f.desktop.clipboardOpenFor, nullptr);
}

TEST(ClipboardTest, TextWithoutMemoryIsTheOutOfMemoryErrorAndKeepsTheClipboard)
{
    ClipboardFixture f;
    f.desktop.failing.insert(Call::CopyToGlobalMemory);
    EXPECT_EQ(f.ErrorOf([&] { f.clipboard.SetAsText("copied"); }), ExpectedTexts::ErrorOutOfMemory);
    EXPECT_EQ(f.desktop.clipboardFormats, (std::set<unsigned>{win::FormatBitmap, win::FormatText}));
    EXPECT_EQ(f.desktop.clipboardOpenFor, nullptr);
}

}  // namespace

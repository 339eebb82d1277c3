#pragma once
// The fixture of every end-to-end scenario: a clean desktop before (no Velta
// running, keys up, clipboard empty, no recorded sounds) and after, and
// checks that poll and say what they expected and what they saw.

#include "Driver.h"

#include <gtest/gtest.h>

#include <memory>

namespace e2e {

class Scenario : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts velta.exe and waits for its main window; false when none came.
    bool Launch(const std::string& exe = VeltaExe());
    // Moves the focus in Velta with Tab (or Shift+Tab), as the user would,
    // until `control` has it. Each Tab is pressed from where the focus is
    // seen to be, once the one before has moved it or has been taken as lost.
    enum Direction { Forwards, Backwards };
    testing::AssertionResult TabTo(HWND control, Direction direction = Forwards);

    testing::AssertionResult MemoBecomes(const std::string& expected, int timeoutMs = Patience);
    // The memo's font, seen from outside (its handle is Velta's own): its
    // line height and the width of its first line's label, which must be
    // those of the form's face at `fontHeight`. Needs a report in the memo.
    testing::AssertionResult MemoFontIs(int fontHeight);
    testing::AssertionResult MemoStays(const std::string& expected, int durationMs = 600);
    // Whether the waves Velta plays can be counted: only through the ALSA
    // file device of the Unix side. Elsewhere the sound checks are left out,
    // and the first call of each test says so.
    bool HearsSounds();
    // The waves played so far are exactly `expected` (sample bytes, in order).
    testing::AssertionResult PlaysBecome(const std::vector<std::string>& expected, int timeoutMs = Patience);
    // After the clipboard has changed since `sequenceBefore`, its text is
    // `expected`. Until then the clipboard is watched without opening it, so
    // as not to make the writer's own opening fail.
    testing::AssertionResult ClipboardTextBecomes(const std::string& expected, DWORD sequenceBefore,
                                                  int timeoutMs = Patience);

    std::string SE0() const { return sound::WaveSamples(VeltaExe(), ExpectedTexts::SoundStart); }
    std::string SE1() const { return sound::WaveSamples(VeltaExe(), ExpectedTexts::SoundChange); }

    std::unique_ptr<VeltaProcess> velta;

private:
    bool soundSkipNoted_ = false;
};

}  // namespace e2e

#pragma once
// The one wait of the Win32 tests. While a test waits, its thread's
// messages are answered: another process may be sending to the test's
// windows (the clipboard's owner, the window in front) and waiting for the
// answer.

#include <windows.h>

#include <functional>

// The bound of a wait for something that should happen at once. Generous,
// for a loaded machine: a wait returns as soon as its condition holds, so a
// long bound costs nothing when all is well.
constexpr int Patience = 30000;

// Answers this thread's messages until the condition holds, polling it about
// every 10 ms for at most timeoutMs; whether it came to hold.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = Patience);
// The same, answering only the messages of one window (and of its children):
// for a wait inside a step of a script that other messages drive.
bool WaitFor(HWND window, const std::function<bool()>& condition, int timeoutMs = Patience);
// Whether the condition holds at every poll for durationMs: for checking
// that something does not happen within the time a reaction would need.
bool HoldsFor(const std::function<bool()>& condition, int durationMs);
// Answers the messages now in this thread's queue.
void PumpMessages();

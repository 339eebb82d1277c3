#include "support/win32/Keys.h"

#include "support/win32/DesktopWindows.h"
#include "support/win32/HostPrograms.h"
#include "support/win32/TestPlatform.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

WORD KeyCode(const std::string& name)
{
    static const struct {
        const char* name;
        WORD key;
    } named[] = {
        {"shift", VK_SHIFT},   {"alt", VK_MENU},    {"ctrl", VK_CONTROL}, {"Tab", VK_TAB}, {"Escape", VK_ESCAPE},
        {"Return", VK_RETURN}, {"space", VK_SPACE}, {"F1", VK_F1},        {"F4", VK_F4},
    };
    for (const auto& n : named)
        if (name == n.name)
            return n.key;
    return name.size() == 1 ? static_cast<WORD>(toupper(static_cast<unsigned char>(name[0]))) : 0;
}

INPUT KeyEvent(WORD key, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

void SendKey(WORD key, bool up)
{
    INPUT input = KeyEvent(key, up);
    SendInput(1, &input, sizeof input);
}

bool FrontIsOwnWithFocus()
{
    const HWND front = GetForegroundWindow();
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    return front && IsOwnWindow(front) && GetGUIThreadInfo(GetWindowThreadProcessId(front, nullptr), &info) &&
           info.hwndFocus != nullptr;
}

// Right after the front has come back from another program, the system is
// still moving the keyboard's focus, and a key sent then can be lost: the
// front must have stayed the test's own for a moment.
bool FrontSettledOnOwnWindow()
{
    constexpr int SettleMs = 50;
    return FrontIsOwnWithFocus() && HoldsFor(FrontIsOwnWithFocus, SettleMs);
}

// The test whose keys were refused: none of its later keys is sent either.
const testing::TestInfo* interruptedTest = nullptr;

}  // namespace

bool OwnWindowHasTheKeyboard()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (test && test == interruptedTest)
        return false;
    if (WaitFor(FrontSettledOnOwnWindow, InterruptionPatience))
        return true;
    interruptedTest = test;
    // Not the other window's title or class: that is the person's own.
    [] {
        FAIL() << "the test was interrupted: another program's window came to the front and stayed there; no key was "
                  "sent to it";
    }();
    return false;
}

bool Press(const std::string& keys)
{
    if (!OwnWindowHasTheKeyboard())
        return false;
    std::vector<WORD> codes;
    for (size_t at = 0; at <= keys.size();) {
        const size_t plus = std::min(keys.find('+', at), keys.size());
        codes.push_back(KeyCode(keys.substr(at, plus - at)));
        at = plus + 1;
    }
    // In one call, so that no other program's taking the front comes between
    // a modifier and its key.
    std::vector<INPUT> events;
    for (WORD key : codes)
        events.push_back(KeyEvent(key, false));
    for (auto key = codes.rbegin(); key != codes.rend(); ++key)
        events.push_back(KeyEvent(*key, true));
    SendInput(static_cast<UINT>(events.size()), events.data(), sizeof(INPUT));
    return true;
}

bool TypeCharacter(wchar_t character)
{
    if (!OwnWindowHasTheKeyboard())
        return false;
    INPUT input[2] = {};
    for (INPUT& key : input) {
        key.type = INPUT_KEYBOARD;
        key.ki.wScan = character;
        key.ki.dwFlags = KEYEVENTF_UNICODE;
    }
    input[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
    return true;
}

HeldKey::HeldKey(const std::string& key) : key_(key)
{
    if (!OwnWindowHasTheKeyboard())
        return;
    held_ = true;
    RunXKeyboardCommand("xdotool keydown " + key_);
    SendKey(KeyCode(key_), false);
}

HeldKey::~HeldKey()
{
    // A key-up, too, goes only to the test's own window; refused, the key
    // stays held until ReleaseModifiers finds the test's window in front.
    if (!held_ || !OwnWindowHasTheKeyboard())
        return;
    SendKey(KeyCode(key_), true);
    RunXKeyboardCommand("xdotool keyup " + key_);
}

bool ReleaseModifiers()
{
    std::vector<WORD> held;
    for (WORD key : {VK_SHIFT, VK_MENU, VK_CONTROL})
        if (GetAsyncKeyState(key) < 0)
            held.push_back(key);
    if (held.empty())
        return true;
    if (!OwnWindowHasTheKeyboard())
        return false;
    for (WORD key : held)
        SendKey(key, true);
    // Shift is the one key held on the X side. A test stopped while it held
    // Shift (at its time limit) leaves it down there, and Wine takes its key
    // state back from the X server at the next focus change.
    RunXKeyboardCommand("xdotool keyup shift");
    return true;
}

#pragma once
// The keyboard, as the user presses it: keys sent through SendInput to the
// window in front, and only while that is the test's own.

#include <string>

// How long a key sent to the window in front may take to show its effect
// before it is taken as lost.
constexpr int KeyArrival = 10000;

// How long a key waits for another program's window to leave the front
// before the test is taken as interrupted.
constexpr int InterruptionPatience = 10000;

// Whether a key may be sent now: the window in front, and the focus in it,
// are the test's own (see IsOwnWindow). Otherwise waits InterruptionPatience
// for that to come back; when it does not, the test fails with a fatal
// failure saying it was interrupted, and every later key of the test is
// refused at once. Every key below is sent only after this said yes.
bool OwnWindowHasTheKeyboard();

// Presses and releases keys together, by name: "c", "alt+c", "shift+F1",
// "Tab"; false when nothing was sent (the test was interrupted).
bool Press(const std::string& keys);
// A character as an input method may type it: a Unicode key event, which an
// 8-bit program receives as its code page 932 bytes.
bool TypeCharacter(wchar_t character);

// A key held down for the object's lifetime (unless the test was
// interrupted); released however the test ends.
// Under Wine pressed on both sides: in Wine's own key state, and on the X
// server, because Wine brings its key state in line with the X server's
// whenever a window takes the X input focus, which lets go of a key pressed
// with SendInput alone.
class HeldKey {
public:
    explicit HeldKey(const std::string& key);
    ~HeldKey();
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

private:
    std::string key_;
    bool held_ = false;
};

// Lets go of those of Shift, Alt and Control that are held, in Wine, and of
// Shift on the X server too; each key-up only after OwnWindowHasTheKeyboard
// said yes. False when keys were held and nothing was sent.
bool ReleaseModifiers();

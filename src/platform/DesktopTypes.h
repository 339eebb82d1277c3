#pragma once
// The few system types and constants that the program's logic speaks of,
// kept free of windows.h so that the logic builds and runs on any machine.
// The constants carry the system's own values; the Win32 implementation
// checks them against windows.h.

#include <cstdint>
#include <string>

// The platform's 8-bit string: code page 932 bytes, never converted.
using AnsiString = std::string;

// The system's opaque window handle; null means no window.
struct OpaqueWindow;
using WindowHandle = OpaqueWindow*;

// The system's handle of a kernel object (the instance mutex).
struct OpaqueObject;
using ObjectHandle = OpaqueObject*;

// The system's handle of a movable global memory block (HGLOBAL), the form
// in which the clipboard takes a text.
struct OpaqueMemory;
using MemoryHandle = OpaqueMemory*;

// Left, top, right, bottom as the system's RECT holds them.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// What became of a call that older systems lack, looked up at run time so
// that the program still starts where it is missing.
enum class OptionalCall { Missing, Failed, Done };

namespace win {
constexpr int KeyShift = 0x10;    // VK_SHIFT
constexpr int KeyControl = 0x11;  // VK_CONTROL
constexpr int KeyMenu = 0x12;     // VK_MENU (Alt)
constexpr int KeyF1 = 0x70;       // VK_F1

constexpr unsigned MsgKeyDown = 0x0100;     // WM_KEYDOWN
constexpr unsigned MsgSysCommand = 0x0112;  // WM_SYSCOMMAND
constexpr unsigned CmdRestore = 0xF120;     // SC_RESTORE

constexpr unsigned FormatText = 1;    // CF_TEXT
constexpr unsigned FormatBitmap = 2;  // CF_BITMAP

constexpr unsigned RelationOwner = 4;  // GW_OWNER

// ERROR_ALREADY_EXISTS, what GetLastError gives after CreateMutexA found the
// mutex there. The start-up takes any error then for a running copy; the
// fake desktop of the tests reports this one.
constexpr unsigned long ErrorAlreadyExists = 183;
}  // namespace win

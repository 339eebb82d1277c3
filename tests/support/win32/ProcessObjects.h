#pragma once
// What a process holds of the system: its USER and GDI objects and its
// private bytes, counted as Windows counts them, and under Wine (which
// answers 0) from the process's windows, handle table and address space.

#include <windows.h>

DWORD UserObjects(HANDLE process);
DWORD GdiObjects(HANDLE process);
SIZE_T PrivateBytes(HANDLE process);

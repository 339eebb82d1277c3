// A DLL planted where a program might load it by mistake. Whatever name it is
// given, loading it into a process leaves the file "<its own path>.loaded":
// the proof that its code ran there. Under the name winmm.dll it passes
// PlaySoundA on to the system's winmm, so that the program still sounds as
// usual and nothing but that file gives it away.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

HMODULE self = nullptr;

void LeaveMark()
{
    char path[MAX_PATH + 8];
    const DWORD length = GetModuleFileNameA(self, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return;
    lstrcpyA(path + length, ".loaded");
    CloseHandle(CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        self = instance;
        LeaveMark();
    }
    return TRUE;
}

extern "C" __declspec(dllexport) BOOL WINAPI PlaySoundA(LPCSTR sound, HMODULE module, DWORD flags)
{
    using PlaySoundFunction = BOOL(WINAPI*)(LPCSTR, HMODULE, DWORD);
    char path[MAX_PATH];
    const UINT length = GetSystemDirectoryA(path, MAX_PATH - 16);
    if (length == 0 || length >= MAX_PATH - 16)
        return FALSE;
    lstrcpyA(path + length, "\\winmm.dll");
    const HMODULE winmm = LoadLibraryA(path);
    if (!winmm || winmm == self)
        return FALSE;
    const auto play = reinterpret_cast<PlaySoundFunction>(reinterpret_cast<void*>(GetProcAddress(winmm, "PlaySoundA")));
    return play && play(sound, module, flags);
}
